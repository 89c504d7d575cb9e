// The results of converting a collection: one row per character with its
// outcome, its files, the lines changed and kept as written, and what failed,
// then a row of totals.
#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <vector>

#include "ui/collection_run.hpp"

namespace quindral::ui {

// How a character of the collection is named: its folder below `root`, or the root's own name for `root` itself.
QString CharacterLabel(const std::filesystem::path& root, const std::filesystem::path& folder);

class FrmCollection : public QDialog {
  Q_OBJECT

 public:
  // Characters are named by their folder's path below `root`.
  FrmCollection(const std::filesystem::path& root, const std::vector<CharacterResult>& results,
                QWidget* owner = nullptr);
};

}  // namespace quindral::ui
