// Paths as the user reads them and the name of the Backup folder, for the
// front ends.
#pragma once

#include "conversion/files/backup.hpp"
#include "conversion/files/path_text.hpp"
