// Where a row's file is changed: a definitions file that is a symbolic link is changed where it
// points, so that the link stays a link and the file it names gets the new content.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "os/file_services.h"
#include "patch/def_layout.h"
#include "patch/def_toggle.h"

// A row's definitions file and its temporary file beside it, once links are followed. Every step
// of one operation (lock, open, temporary file, move, sweep) uses these.
struct DefPaths {
  DefPathStatus status = DefPathStatus::Plain;
  std::u16string defPathW;
  std::u16string tempPathW;              // the target's name with the catalogue's suffix of ours
  std::uint32_t names = 0;               // the file's hard links
  std::optional<FileIdentity> identity;  // the file's, when it is there

  // A link that leads nowhere or in a loop: nothing is read, nothing is created.
  bool brokenLink() const {
    return status == DefPathStatus::DanglingLink || status == DefPathStatus::LinkLoop;
  }
  // Its other names would keep the old content after a replacement: a change is refused.
  bool otherNames() const { return names > 1; }
};

// Resolved once per operation, before the lock; without a link the catalogue's paths stay.
DefPaths ResolveDefFiles(const DefFiles& files, FileServices& services = SystemFileServices());

// `place` with its files where `paths` found them.
RowPlace AtTarget(const RowPlace& place, const DefPaths& paths);
