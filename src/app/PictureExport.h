#pragma once

#include <ostream>
#include <string>

namespace app {

// Copies the PNG of every kept picture listed in the store into folder (made when missing), under
// its own file name; says how many on out and names each one that cannot be copied on err. Returns
// the exit status: 0, or 2 when any picture could not be copied.
int ExportPictures(const std::string& dataDir, const std::string& folder, std::ostream& out,
                   std::ostream& err);

}  // namespace app
