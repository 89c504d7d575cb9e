// The lines of a character file as the conversion reads them, for the front
// ends that show them.
#pragma once

#include "conversion/lines/line_reader.hpp"
