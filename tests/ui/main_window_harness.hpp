// What the tests of the main window and its workflows share: characters written to a scratch
// folder, the window opened on one with seams that record, and ways to reach its controls and
// the boxes and dialogs it opens as a user would.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include "held_file_system.hpp"
#include "recording_seams.hpp"
#include "ui/frm_quindral.hpp"
#include "ui/path_texts.hpp"
#include "ui/window_language.hpp"

namespace quindral::ui::testing {

inline const QByteArray kCommandFile = "[Command]\r\nname = \"QCF_x\"\r\ncommand = ~D, DF, F, x\r\n";

// A character of one file per kind: the conversion adds the version line to the
// definition, leaves the animation as it is, and changes two state lines and one command line.
inline const QByteArray kDefinitionFile = "[Info]\r\nname = \"Hero\"\r\n";
inline const QByteArray kAnimationFile = "[Begin Action 0]\r\n0,0, 0,0, 10\r\n";
inline const QByteArray kStateFile =
    "[Statedef 200]\r\ntype = S\r\n\r\n[State 200, 1]\r\ntype = MakeExplod\r\ntrigger1 = Time => 5\r\n";
inline const QByteArray kVersionLine = "mugenversion = 7, 31, 2000  ; Convertido pelo Quindral 2.0";

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteCharacter(const QString& folder) {
  WriteFile(folder + QStringLiteral("/hero.def"), kDefinitionFile);
  WriteFile(folder + QStringLiteral("/hero.air"), kAnimationFile);
  WriteFile(folder + QStringLiteral("/hero.cns"), kStateFile);
  WriteFile(folder + QStringLiteral("/hero.cmd"), kCommandFile);
}

// Every file below `folder` (Backup included), by its path relative to it, with its bytes.
inline QMap<QString, QByteArray> ReadTree(const QString& folder) {
  QMap<QString, QByteArray> tree;
  QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    tree.insert(QDir(folder).relativeFilePath(path), ReadFile(path));
  }
  return tree;
}

// The character's own files below `folder`: ReadTree without Backup's.
inline QMap<QString, QByteArray> ReadTreeOutsideBackup(const QString& folder) {
  QMap<QString, QByteArray> tree = ReadTree(folder);
  tree.removeIf([](const auto& entry) { return entry.key().startsWith(QStringLiteral("Backup/")); });
  return tree;
}

// A path as the window shows it: with the platform's separator.
inline QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The window's FolderPath of `folder`: shown, followed by one separator.
inline QString ShownFolderPath(const QString& folder) { return Shown(folder) + QDir::separator(); }

inline QString CompletionText(const QString& folder) {
  return QString::fromUtf8(
             "Seu Personagem ja foi convertido para o Novo Mugen\r\n\n\r"
             "Tem copias de Segurança no diretorio:\n\r") +
         Shown(folder + QStringLiteral("/Backup"));
}

// A caption as it is shown: the "&" that marks a mnemonic is not.
inline QString Visible(const QString& caption) {
  QString shown = caption;
  return shown.remove(QLatin1Char('&'));
}

template <typename T>
T* Named(QObject* root, const char* name) {
  return root->findChild<T*>(QString::fromLatin1(name));
}

// Clicks `widget` through its window, as the windowing system delivers a user's
// click: a window blocked by a modal one does not get it.
inline void ClickAsUser(QWidget* widget) {
  QWidget* window = widget->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

// Runs `answer` on the next message box that opens modally, once the event loop turns;
// gives up when `context` is destroyed.
inline void WhenABoxOpens(QObject* context, const std::function<void(QMessageBox&)>& answer) {
  QTimer::singleShot(0, context, [context, answer] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      answer(*box);
    } else {
      WhenABoxOpens(context, answer);
    }
  });
}

// Runs `answer` on the next modal window named `name`, once the event loop turns;
// gives up when `context` is destroyed.
inline void WhenAWindowOpens(QObject* context, const QString& name, const std::function<void(QWidget&)>& answer) {
  QTimer::singleShot(0, context, [context, name, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->objectName() == name) {
      answer(*modal);
    } else {
      WhenAWindowOpens(context, name, answer);
    }
  });
}

// The texts of a table's cells, row by row, the columns joined by "|".
inline QStringList TableRows(const QTableWidget& table) {
  QStringList rows;
  for (int row = 0; row < table.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
      cells << (table.item(row, column) ? table.item(row, column)->text() : QString());
    }
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

// File names and their bytes.
using FileMap = QMap<QString, QByteArray>;

inline std::filesystem::path Native(const QString& path) { return quindral::ui::PathFromText(path); }

inline QString StatusOf(QWidget& window) { return Named<QLabel>(&window, "lblStatus")->text(); }

// A file system whose reads of one file fail, as a damaged disk does.
class UnreadableFile : public quindral::conversion::LocalFileSystem {
 public:
  explicit UnreadableFile(std::filesystem::path file) : file_(std::move(file)) {}

  std::unique_ptr<std::istream> OpenForReading(const std::filesystem::path& path, std::error_code& error) override {
    if (path.lexically_normal() != file_.lexically_normal()) return LocalFileSystem::OpenForReading(path, error);
    error = std::make_error_code(std::errc::io_error);
    return nullptr;
  }

 private:
  std::filesystem::path file_;
};

// Points Dir1 at `folder` the way a click on it does.
inline void PickFolder(FrmQuindral& window, const QString& folder) {
  auto* tree = Named<QTreeView>(&window, "Dir1");
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  tree->setCurrentIndex(model->index(folder));
}

// What each test of the main window starts from: seams that record, and a scratch folder for its characters.
class MainWindowFixture {
 protected:
  RecordingMessageBoxes boxes_;
  RecordingUrlOpener urls_;
  QTemporaryDir scratch_;

  std::unique_ptr<FrmQuindral> OpenWindow(const QString& folder, VolumeLister volumes = {}) {
    auto window = std::make_unique<FrmQuindral>(folder, MainWindowSeams{&boxes_, &urls_, std::move(volumes)});
    window->show();
    return window;
  }

  QString MakeFolder(const QString& relative) {
    QString path = scratch_.filePath(relative);
    QDir().mkpath(path);
    return path;
  }

  // Forgets what the seams recorded and how they answer, before each test.
  void ResetSeams() {
    boxes_ = RecordingMessageBoxes();
    urls_ = RecordingUrlOpener();
  }
};

}  // namespace quindral::ui::testing
