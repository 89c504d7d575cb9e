// Paths as the window takes and shows them. A path crosses to and from a
// QString as UTF-8 through the project's path-to-text functions, so that names
// in any script survive on Windows, and comes out with the platform's
// separator, as the core's messages name it.
#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace quindral::ui {

// A path as Qt names it ("C:/personagens/hero", "/" on every system), with the platform's separator.
std::filesystem::path PathFromText(const QString& path);

// A name or path from the core (UTF-8), such as a character file's name, as a path.
std::filesystem::path CorePath(const std::string& text);

// A path as the window shows it, with the platform's separator.
QString PathText(const std::filesystem::path& path);

// The name of the last part of `path`.
QString FileNameText(const std::filesystem::path& path);

// A text from the core: UTF-8, paths in it already with the platform's separator.
QString CoreText(const std::string& text);

}  // namespace quindral::ui
