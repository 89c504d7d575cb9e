/*
 * Converts paths and core texts between Qt's strings and the core's UTF-8, so that the separator
 * and encoding rules sit in one place.
 */
#include "ui/path_texts.hpp"

#include <QDir>

#include "conversion/run/path_texts.hpp"

namespace quindral::ui {

std::filesystem::path PathFromText(const QString& path) {
  // On Windows "C:/personagens/hero" becomes "C:\personagens\hero"; elsewhere the slashes stay.
  return conversion::PathFromUtf8(QDir::toNativeSeparators(path).toStdString());
}

std::filesystem::path CorePath(const std::string& text) { return conversion::PathFromUtf8(text); }

QString PathText(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(CoreText(conversion::Utf8FromPath(path)));
}

QString FileNameText(const std::filesystem::path& path) { return CoreText(conversion::Utf8FileName(path)); }

QString CoreText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace quindral::ui
