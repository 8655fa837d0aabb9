// The temporary names that earlier versions wrote beside a definitions file (fixed paths under
// Mods\Core\Defs, most of them ending in ".xml"). A file there is not ours by its name: a player
// or a mod may have put it there. It is ours only when its content shows it.
#pragma once

#include <string_view>
#include <vector>

#include "os/file_services.h"
#include "patch/def_text.h"
#include "patch/def_toggle.h"

// Whether `former` is a leftover of ours of the file `current` of row `id`: equal to it outside
// the value of every row of that file, each of its values one that the row holds in some version.
bool IsOurFormerLeftover(ToggleId id, const DefText& current, const DefText& former);

// For a press of row `id`, under its file's lock, with the file's content as it is now: removes
// the former-named files of the rows of that file that are our leftovers. Anything else stays.
void RemoveFormerLeftovers(ToggleId id, const DefText& current, FileServices& services);

// The former-named files ending in ".xml" that are there and not ours: the game reads each as
// more definitions. Nothing is changed or removed.
std::vector<std::u16string_view> ForeignFormerXmlFiles(
    FileServices& services = SystemFileServices());
