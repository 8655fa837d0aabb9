/*
 * Finds message handlers by walking from an object's most derived map to its bases, so a derived
 * entry wins over a base entry for the same message, code and id.
 */
#include "framework/cmd_target.h"

const CRuntimeClass CObject::classCObject = {"CObject", nullptr, nullptr};

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
    if (c == base) return true;
  }
  return false;
}

const MessageMap* CCmdTarget::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
  // The null base ends the walk in FindMessageEntry, as the null handler above ends the scan of
  // one map's rows.
  static const MessageMap map = {nullptr, entries};
  return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const MessageMapEntry* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const {
  for (const MessageMap* map = GetMessageMap(); map != nullptr;
       map = map->base ? map->base() : nullptr) {
    for (const MessageMapEntry* e = map->entries; e->handler != nullptr; ++e) {
      if (e->message == message && e->code == code && e->id == id) return e;
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code) {
  const MessageMapEntry* entry = FindMessageEntry(WM_COMMAND, code, id);
  if (entry == nullptr) return FALSE;
  // The handler's result is dropped: TRUE says only that an entry was found.
  entry->handler(*this, MAKEWPARAM(id, code), 0);
  return TRUE;
}
