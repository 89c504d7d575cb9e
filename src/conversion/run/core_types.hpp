// The types the run's functions take and give, for the front ends: failures,
// the file system, the kinds of character files and their listing, findings.
#pragma once

#include "check/finding.hpp"
#include "conversion/files/character_files.hpp"
#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/lines/file_kind.hpp"
