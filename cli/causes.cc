/*
 * Works out why a file or the game's version cannot be read, and words it for the player. CauseOf
 * weighs the error a step met against a fresh look along the path and gives a Cause, which carries
 * a text id, a folder or the system's error but no finished sentence. Explain turns that into
 * words in the messages' language, and Problem sets those words into a sentence about what failed.
 * EraUntold goes its own way and reads what the game folder already recorded.
 */
#include "cli/causes.h"

#include "cli/shown.h"
#include "os/utf.h"

namespace cli {

// A Cause without a text id compares unequal to all three, so one that carries only the system's
// text is not an absence.
bool IsAbsence(const Cause& cause) {
  return cause.why == CliTextId::WhyNoFile || cause.why == CliTextId::WhyNoFolder ||
         cause.why == CliTextId::WhyNotAFolder;
}

// Only a refused folder keeps the system's error; for the absences the text says it all. Any other
// kind gives nullopt, meaning that the look found nothing in the way.
std::optional<Cause> CauseOnTheWay(const PathLook& look) {
  switch (look.kind) {
    case OsErrorKind::NoFolder:
      return Cause{CliTextId::WhyNoFolder, ShownPath(look.where), {}};
    case OsErrorKind::NotAFolder:
      return Cause{CliTextId::WhyNotAFolder, ShownPath(look.where), {}};
    case OsErrorKind::AccessDenied:
      return Cause{CliTextId::WhyNotEnterable, ShownPath(look.where), look.error};
    case OsErrorKind::NoFile:
      return Cause{CliTextId::WhyNoFile, {}, {}};
    default:
      return std::nullopt;
  }
}

// Cuts at the last slash of either kind: "Mods/Core/a.xml" gives the folder "Mods/Core", and a
// bare name gives ".".
std::string ParentShown(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string_view::npos ? std::string(".") : ShownPath(path.substr(0, slash));
}

// A kind that explains itself is answered at once, absences and refusals are made exact by a look
// along the path, and anything unexplained falls through to the look alone at the end.
Cause CauseOf(std::u16string_view path, bool forChange, const OsError& met,
              FileServices& services) {
  switch (met.kind) {
    case OsErrorKind::HeldByOther:
      // The system's text would only say the same again.
      return {CliTextId::WhyHeld, {}, {}};
    case OsErrorKind::InUseBySystem:
      return {CliTextId::WhyInUseBySystem, {}, {}};
    case OsErrorKind::BrokenLink:
      return {CliTextId::WhyBrokenLink, {}, {}};
    case OsErrorKind::NoFile:
    case OsErrorKind::NoFolder:
    case OsErrorKind::NotAFolder: {
      // The step knows only that something is missing; the look can name the folder where the path
      // breaks off.
      if (const auto onTheWay = CauseOnTheWay(services.LookAlong(path))) {
        if (IsAbsence(*onTheWay) || onTheWay->why == CliTextId::WhyNotEnterable) return *onTheWay;
      }
      // There again by now: the step still met it missing, somewhere on the way to the file.
      if (met.kind == OsErrorKind::NoFile) return {CliTextId::WhyNoFile, {}, {}};
      // The look found nothing wrong, so the exact place is unknown and the file's own folder is
      // named instead.
      return {met.kind == OsErrorKind::NoFolder ? CliTextId::WhyNoFolder : CliTextId::WhyNotAFolder,
              ParentShown(path),
              {}};
    }
    case OsErrorKind::AccessDenied: {
      const PathLook look = services.LookAlong(path);
      // CauseOnTheWay has an answer for AccessDenied, so the optional is filled and may be
      // dereferenced.
      if (look.kind == OsErrorKind::AccessDenied) return *CauseOnTheWay(look);
      // The read-only mark explains a refusal only when the file was to be changed; it does not
      // stop reading.
      if (forChange && look.readOnly) return {CliTextId::WhyReadOnlyFile, {}, {}};
      // Keeps the error met, so that Explain can add the system's text in brackets.
      return {CliTextId::WhyPermissionDenied, {}, met};
    }
    case OsErrorKind::IsAFolder:
    case OsErrorKind::Other:
      // No text id fits these kinds, so the system's words stand alone. Without any, the look
      // below decides.
      if (!met.text.empty()) return {std::nullopt, {}, met};
      break;
    case OsErrorKind::None:
      break;
  }
  // Reached when the step gave no usable reason. The order matters: something in the way comes
  // before the file's own marks, and being held by another program is what remains when the look
  // finds nothing.
  const PathLook look = services.LookAlong(path);
  if (const auto onTheWay = CauseOnTheWay(look)) return *onTheWay;
  if (forChange && look.readOnly) return {CliTextId::WhyReadOnlyFile, {}, {}};
  if (look.unreadable) return {CliTextId::WhyPermissionDenied, {}, look.error};
  return {CliTextId::WhyHeld, {}, {}};
}

std::string Explain(const Words& words, const Cause& cause) {
  // The system's text in the messages' language, asked now, not when the step failed.
  const std::string system = words.System(cause.system);
  if (!cause.why) return system;
  // Texts that name a folder have a {0}, the others have none, so the subject is passed only when
  // there is one.
  const std::string why =
      cause.subject.empty() ? words(*cause.why) : words(*cause.why, cause.subject);
  // With both parts the system's text follows in brackets, in English as "permission denied
  // (...)"; with an empty one no empty brackets appear.
  return system.empty() ? why : words(CliTextId::WithSystemText, why, system);
}

// Fills {cause} by name, so the text must contain that placeholder: CannotRead with "no such file"
// gives "cannot be read: no such file" in English.
std::string Problem(const Words& words, CliTextId what, const std::string& why) {
  return words.Fill(what, {{"cause", why}});
}

// Builds one sentence from two halves: what Version.txt lacked, then what was wrong with the
// plants file. The states are tested from the most specific, busy, then a failed read, then the
// gap, and the first that holds decides.
std::string EraUntold(const Words& words, const GameFolder& folder) {
  // An empty word is reported as no Version.txt; otherwise the unknown word itself is shown.
  const std::string version = folder.versionWord.empty()
                                  ? words(CliTextId::EraNoVersionFile)
                                  : words(CliTextId::EraUnknownVersionWord,
                                          Utf8FromUtf16(Utf16FromUtf8(folder.versionWord)));
  const std::string plants = ShownPath(folder.plantsPathW);
  const PlantsEra& era = folder.plantsEra;
  if (era.busy) {
    return words(era.changing ? CliTextId::EraPlantsHalfWritten : CliTextId::EraPlantsHeld, version,
                 plants);
  }
  // A read that failed has its own fallback words, used when the system has no text for the error.
  if (era.readFailed) {
    const std::string system = words.System(era.error);
    return words(CliTextId::EraPlantsUnreadable, version, plants,
                 system.empty() ? words(CliTextId::WhyReadFailed) : system);
  }
  switch (era.gap) {
    case EraGap::Missing:
      return words(CliTextId::EraPlantsMissing, version, plants);
    case EraGap::Empty:
      return words(CliTextId::EraPlantsEmpty, version, plants);
    case EraGap::NoPlants:
      return words(CliTextId::EraPlantsNoPlants, version, plants);
    // Both leave the switch for the general "cannot be read" sentence below, which falls back to
    // permission denied rather than to a read error.
    case EraGap::Unreadable:
    case EraGap::None:
      break;
  }
  const std::string system = words.System(era.error);
  return words(CliTextId::EraPlantsUnreadable, version, plants,
               system.empty() ? words(CliTextId::WhyPermissionDenied) : system);
}

}  // namespace cli
