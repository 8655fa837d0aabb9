// Objects, run-time classes and message maps: what every window and the application are made of.
#pragma once

#include <windows.h>

#include <type_traits>

class CObject;

// What RUNTIME_CLASS names: a class's name, its base and how to make an object of it.
struct CRuntimeClass {
  const char* m_lpszClassName;
  const CRuntimeClass* m_pBaseClass;
  CObject* (*m_pfnCreateObject)();

  CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
  bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
 public:
  virtual ~CObject() = default;

  static const CRuntimeClass classCObject;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNCREATE(class_name)           \
 public:                                        \
  static const CRuntimeClass class##class_name; \
  static CObject* CreateObject();

#define IMPLEMENT_DYNCREATE(class_name, base_name)                                            \
  CObject* class_name::CreateObject() { return new class_name; }                              \
  const CRuntimeClass class_name::class##class_name = {#class_name, RUNTIME_CLASS(base_name), \
                                                       &class_name::CreateObject};

class CCmdTarget;

// One row of a message map. For WM_COMMAND, `code` is the notification and `id` the control or
// command identifier; for other messages both are 0. The handler's result is the message's result.
struct MessageMapEntry {
  UINT message;
  UINT code;
  UINT id;
  LRESULT (*handler)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);
};

// A class's own entries (ending with a null handler) and the map of its base class.
struct MessageMap {
  const MessageMap* (*base)();
  const MessageMapEntry* entries;
};

class CCmdTarget : public CObject {
 public:
  // The handler for this message in this object's map or its bases' maps; nullptr if none.
  const MessageMapEntry* FindMessageEntry(UINT message, UINT code, UINT id) const;
  // Runs the WM_COMMAND handler of this command; FALSE if the map has none.
  BOOL OnCmdMsg(UINT id, UINT code);

 protected:
  static const MessageMap* GetThisMessageMap();
  virtual const MessageMap* GetMessageMap() const;
};

// The handlers a map binds to, called on the object whose map holds the entry.
template <class T, auto Handler>
LRESULT CallMessageHandler(CCmdTarget& target, WPARAM, LPARAM) {
  using Result = decltype((static_cast<T&>(target).*Handler)());
  if constexpr (std::is_void_v<Result>) {
    (static_cast<T&>(target).*Handler)();
    return 0;
  } else {
    return reinterpret_cast<LRESULT>((static_cast<T&>(target).*Handler)());
  }
}

// A handler that takes the message's parameters and gives its result.
template <class T, LRESULT (T::*Handler)(WPARAM, LPARAM)>
LRESULT CallMessageHandlerWithParams(CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
  return (static_cast<T&>(target).*Handler)(wParam, lParam);
}

template <class T, void (T::*Handler)(UINT_PTR)>
LRESULT CallTimerHandler(CCmdTarget& target, WPARAM wParam, LPARAM) {
  (static_cast<T&>(target).*Handler)(static_cast<UINT_PTR>(wParam));
  return 0;
}

// clang-format off
#define DECLARE_MESSAGE_MAP()                          \
 protected:                                            \
  static const MessageMap* GetThisMessageMap();        \
  const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(the_class, base_class)                                     \
  const MessageMap* the_class::GetMessageMap() const { return GetThisMessageMap(); } \
  const MessageMap* the_class::GetThisMessageMap() {                                 \
    using ThisClass [[maybe_unused]] = the_class;                                    \
    using TheBaseClass = base_class;                                                 \
    static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                        \
        {0, 0, 0, nullptr}};                                                     \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                                 \
  }

#define ON_WM_PAINT() \
  {WM_PAINT, 0, 0, &CallMessageHandler<ThisClass, &ThisClass::OnPaint>},
#define ON_WM_QUERYDRAGICON() \
  {WM_QUERYDRAGICON, 0, 0, &CallMessageHandler<ThisClass, &ThisClass::OnQueryDragIcon>},
#define ON_WM_DESTROY() \
  {WM_DESTROY, 0, 0, &CallMessageHandler<ThisClass, &ThisClass::OnDestroy>},
#define ON_WM_TIMER() \
  {WM_TIMER, 0, 0, &CallTimerHandler<ThisClass, &ThisClass::OnTimer>},
#define ON_MESSAGE(message, handler) \
  {(message), 0, 0, &CallMessageHandlerWithParams<ThisClass, handler>},
#define ON_COMMAND(id, handler) \
  {WM_COMMAND, 0, (id), &CallMessageHandler<ThisClass, handler>},
#define ON_BN_CLICKED(id, handler) \
  {WM_COMMAND, BN_CLICKED, (id), &CallMessageHandler<ThisClass, handler>},
// clang-format on
