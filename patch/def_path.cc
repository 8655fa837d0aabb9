/*
 * Finds the file a definitions path leads to and moves a row's place there, so that locking,
 * staging and replacing act on a link's target.
 */
#include "patch/def_path.h"

DefPaths ResolveDefFiles(const DefFiles& files, FileServices& services) {
  DefPaths paths;
  const ResolvedPath resolved = services.ResolveDefPath(files.defPathW);
  paths.status = resolved.status;
  paths.names = resolved.names;
  paths.identity = resolved.identity;
  paths.defPathW = std::u16string(files.defPathW);
  paths.tempPathW = std::u16string(files.tempPathW);
  // A link a.xml to b.xml, with the temporary name a.xml.quillet-new, gives b.xml.quillet-new.
  // Under any other status, a broken link's included, the catalogue's paths stay.
  if (resolved.status == DefPathStatus::Linked) {
    // Every temporary name is its definitions name with a suffix of ours.
    const std::u16string_view suffix = files.tempPathW.starts_with(files.defPathW)
                                           ? files.tempPathW.substr(files.defPathW.size())
                                           : std::u16string_view(u".quillet-new");
    paths.defPathW = resolved.path;
    paths.tempPathW = resolved.path + std::u16string(suffix);
  }
  return paths;
}

RowPlace AtTarget(const RowPlace& place, const DefPaths& paths) {
  RowPlace target = place;
  target.files.defPathW = paths.defPathW;
  target.files.tempPathW = paths.tempPathW;
  // The 8-bit forms exist for the catalogue's own paths only.
  if (paths.status == DefPathStatus::Linked) {
    // Left as they were, these would still name the link, not its target.
    target.files.defPathA = {};
    target.files.tempPathA = {};
  }
  return target;
}
