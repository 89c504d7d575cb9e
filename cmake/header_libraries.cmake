# CLI11 and nlohmann's JSON are header-only. A native build takes their CMake
# packages; a cross build cannot, since CLI11's puts the build machine's
# /usr/include on the include path: it gets targets of the same names whose
# include folder, made in the build tree, holds those headers alone.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(CLI11 CONFIG REQUIRED)
  find_package(nlohmann_json 3 CONFIG REQUIRED)
  return()
endif()

set(QUINDRAL_HEADER_LIBRARIES ${CMAKE_BINARY_DIR}/header-libraries)
function(quindral_header_library target header folder)
  find_path(QUINDRAL_${folder}_PARENT ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(COPY ${QUINDRAL_${folder}_PARENT}/${folder} DESTINATION ${QUINDRAL_HEADER_LIBRARIES})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${QUINDRAL_HEADER_LIBRARIES})
endfunction()
quindral_header_library(CLI11::CLI11 CLI/CLI.hpp CLI)
quindral_header_library(nlohmann_json::nlohmann_json nlohmann/json.hpp nlohmann)
