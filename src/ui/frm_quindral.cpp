/*
 * Runs the main window, from the choice of a folder to the commands that work on its files. A
 * choice made in the tree, in the volume list or by a drop ends in Dir1_Change, which records
 * folder_, takes up an interrupted change and refreshes the status line. Each file command
 * disables the window, hands copies of its paths to RunOnWorker and leaves it to the completion
 * callback to show the result and enable the window again. work_ stands for that run, and both
 * closing and destruction look at it. checkOutcome_ is shared by the commands: it follows the
 * folder summary in the status line until it is cleared.
 */
#include "ui/frm_quindral.hpp"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <thread>

#include "conversion/run/check_texts.hpp"
#include "conversion/run/conversion_into.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion/run/converted_guard.hpp"
#include "conversion/run/folder_check.hpp"
#include "conversion/run/folder_hold.hpp"
#include "conversion/run/journal.hpp"
#include "conversion/run/path_texts.hpp"
#include "conversion/run/preview.hpp"
#include "conversion/run/report.hpp"
#include "conversion/run/restore.hpp"
#include "ui/collection_progress.hpp"
#include "ui/collection_run.hpp"
#include "ui/eliding_label.hpp"
#include "ui/folder_summary.hpp"
#include "ui/frm_about.hpp"
#include "ui/frm_check.hpp"
#include "ui/frm_collection.hpp"
#include "ui/frm_preview.hpp"
#include "ui/frm_restore.hpp"
#include "ui/path_texts.hpp"
#include "ui/resources.hpp"
#include "ui/twips.hpp"
#include "ui/ui_texts.hpp"
#include "ui/volume_selector.hpp"
#include "ui/worker.hpp"

namespace quindral::ui {
namespace {

// The parent owns the button, so callers may keep the raw pointer just for connecting and tab
// order. The name is read as Latin-1, while the caption goes through texts::Text.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const QRect& place) {
  auto* button = new QPushButton(texts::Text(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  return button;
}

// The first local folder among the dropped items; empty when there is none.
QString DroppedFolder(const QMimeData* dropped) {
  // Both drag handlers ask this function, so a drag accepted on entering is one the drop can use.
  // Missing data, plain text or files alone give an empty string.
  if (!dropped || !dropped->hasUrls()) return {};
  for (const QUrl& url : dropped->urls()) {
    // A remote address is passed over before its path is looked at, and so is a local file:
    // dropping a text file and then two folders yields the first of the two folders.
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir()) return url.toLocalFile();
  }
  return {};
}

// A conversion and the check of what it wrote, when it wrote anything.
struct CheckedConversion {
  // Holds one of three results: a Converted, a Failure, or neither of them when the run refused
  // the folder.
  conversion::ConversionOutcome outcome;
  // Filled exactly when outcome.converted() is not null; the completion callback relies on that
  // when it dereferences the check.
  std::optional<conversion::Result<conversion::ConversionCheck>> check;
};

// As many characters at once as the machine has cores.
std::size_t CollectionJobs() { return std::max(1U, std::thread::hardware_concurrency()); }

}  // namespace

// A null or empty seam falls back to the machine's own service, so a caller replaces just what it
// needs to. The controls must exist before the volumes are listed and the first folder is set,
// because both steps write into them.
FrmQuindral::FrmQuindral(const QString& startFolder, MainWindowSeams seams, QWidget* parent)
    : QMainWindow(parent),
      boxes_(seams.boxes ? seams.boxes : &MachineMessageBoxes()),
      urls_(seams.urls ? seams.urls : &MachineUrlOpener()),
      files_(seams.files ? seams.files : &conversion::MachineFileSystem()),
      folderDialog_(seams.folderDialog ? seams.folderDialog : &MachineFolderChooser()),
      listVolumes_(seams.volumes ? std::move(seams.volumes) : VolumeLister(MountedVolumes)) {
  setObjectName(QStringLiteral("frmQuindral"));
  setWindowTitle(texts::Text(texts::kMainCaption));
  setWindowIcon(ProgramIcon());
  // A fixed single border with a close button only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setAcceptDrops(true);
  BuildMenu();
  BuildControls();
  // Ties the window to its size hint, so the user cannot resize it. The size has to be settled by
  // adjustSize before the centring below measures the window.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  // Subtracts half of the window from the middle of the free screen area: on an area 1920 wide
  // starting at 0, a window 400 wide gets x = 959 - 199 = 760.
  if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());

  // Must come before SetFolder: Dir1_Change looks the folder up in volumes_, and with an empty
  // list it would select no volume and remember no folder for it.
  RefreshVolumes();
  SetFolder(startFolder);  // Form_Load: raises Dir1_Change like any other change
}

void FrmQuindral::BuildMenu() {
  QMenu* character = menuBar()->addMenu(texts::Text(texts::kCharacterMenu));
  character->setObjectName(QStringLiteral("mnuPersonagem"));
  QAction* preview = character->addAction(texts::Text(texts::kPreviewEntry));
  preview->setObjectName(QStringLiteral("mnuPrevia"));
  connect(preview, &QAction::triggered, this, &FrmQuindral::mnuPrevia_Click);
  QAction* check = character->addAction(texts::Text(texts::kCheckEntry));
  check->setObjectName(QStringLiteral("mnuVerificar"));
  connect(check, &QAction::triggered, this, &FrmQuindral::mnuVerificar_Click);
  QAction* restore = character->addAction(texts::Text(texts::kRestoreEntry));
  restore->setObjectName(QStringLiteral("mnuRestaurar"));
  connect(restore, &QAction::triggered, this, &FrmQuindral::mnuRestaurar_Click);
  QAction* into = character->addAction(texts::Text(texts::kConvertIntoEntry));
  into->setObjectName(QStringLiteral("mnuConverterPara"));
  connect(into, &QAction::triggered, this, &FrmQuindral::mnuConverterPara_Click);
  QAction* collection = character->addAction(texts::Text(texts::kCollectionEntry));
  collection->setObjectName(QStringLiteral("mnuColecao"));
  connect(collection, &QAction::triggered, this, &FrmQuindral::mnuColecao_Click);

  // An action placed on the bar itself, not a menu, so one click opens the dialog.
  QAction* about = menuBar()->addAction(texts::Text(texts::kAboutEntry));
  about->setObjectName(QStringLiteral("mnuAbout"));
  connect(about, &QAction::triggered, this, &FrmQuindral::mnuAbout_Click);
}

// Lays everything out at fixed places, in twips, inside a client area of 6015 by 2520. What is
// added or moved has to stay within it: the tree, the control reaching furthest, ends at 1920 +
// 3855 = 5775 across and 600 + 1665 = 2265 down.
void FrmQuindral::BuildControls() {
  auto* client = new QWidget(this);
  client->setFixedSize(TwipsSize(6015, 2520));
  setCentralWidget(client);

  QPushButton* convert = MakeButton(client, "cmdConvertir", texts::kConvert, TwipsRect(240, 120, 1455, 735));
  connect(convert, &QPushButton::clicked, this, &FrmQuindral::cmdConvertir_Click);
  QPushButton* quit = MakeButton(client, "cmdSair", texts::kQuit, TwipsRect(240, 1080, 1455, 735));
  connect(quit, &QPushButton::clicked, this, &FrmQuindral::cmdSair_Click);

  drive1_ = new VolumeSelector(client);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  drive1_->setToolTip(texts::Text(texts::kVolumesTip));
  drive1_->setGeometry(TwipsRect(1920, 120, 3855, 315));
  // The list is read again on this signal, so a volume mounted after the start can still be
  // chosen.
  connect(drive1_, &VolumeSelector::aboutToOpen, this, &FrmQuindral::RefreshVolumes);
  // QComboBox does not emit activated for changes made in code. With currentIndexChanged instead,
  // the selection that Dir1_Change makes through SelectVolumeOf would come back as a volume change
  // and move the tree to another folder.
  connect(drive1_, &QComboBox::activated, this, &FrmQuindral::Drive1_Change);  // the user's choices only

  folders_ = new QFileSystemModel(this);
  // Lists folders alone, hidden ones included, without the "." and ".." entries.
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
  // Keeps the tree from renaming, moving or deleting folders; it serves for choosing only.
  folders_->setReadOnly(true);
  folders_->setIconProvider(&folderIcons_);  // falls back to the style's folder icons without an icon theme
  folders_->setRootPath(QDir::rootPath());
  // Folders fill in and get sorted after the current one is shown: keep it in view
  // meanwhile, until the user scrolls the tree. Queued, so the tree has laid out the change.
  connect(folders_, &QFileSystemModel::directoryLoaded, this, &FrmQuindral::KeepCurrentFolderInView,
          Qt::QueuedConnection);
  connect(folders_, &QAbstractItemModel::layoutChanged, this, &FrmQuindral::KeepCurrentFolderInView,
          Qt::QueuedConnection);

  dir1_ = new QTreeView(client);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setToolTip(texts::Text(texts::kFoldersTip));
  dir1_->setGeometry(TwipsRect(1920, 600, 3855, 1665));
  dir1_->setModel(folders_);
  dir1_->setHeaderHidden(true);
  dir1_->setIndentation(14);  // deep folders still fit the narrow list
  // Column 0 is the name; the size, type and date columns after it would not fit the narrow list.
  for (int column = 1; column < folders_->columnCount(); ++column) dir1_->hideColumn(column);
  dir1_->setSortingEnabled(true);
  dir1_->sortByColumn(0, Qt::AscendingOrder);
  // Has to follow setModel, which gives the view a new selection model; a connection made earlier
  // would listen to the old one.
  connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this, &FrmQuindral::Dir1_Change);
  // Actions on the scroll bar emit actionTriggered, but the scrolling done by scrollTo does not,
  // so KeepCurrentFolderInView cannot switch itself off.
  connect(dir1_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { followCurrent_ = false; });

  // Choose the folder, then act on it.
  setTabOrder(drive1_, dir1_);
  // Each call places its second widget right after its first, so the calls have to run along the
  // chain: volumes, tree, convert, quit.
  setTabOrder(dir1_, convert);
  setTabOrder(convert, quit);

  // Under the controls; its text never widens the window.
  statusBar()->setObjectName(QStringLiteral("sbrStatus"));
  statusBar()->setSizeGripEnabled(false);
  status_ = new ElidingLabel(statusBar());
  status_->setObjectName(QStringLiteral("lblStatus"));
  statusBar()->addWidget(status_, 1);
}

FrmQuindral::~FrmQuindral() {
  work_.waitForFinished();  // the worker reports to this window's widgets
  // Members are destroyed before the QObject base deletes its children. Left to its parent, the
  // model would outlive folderIcons_ and hold a dangling pointer to it.
  delete folders_;  // before the icon provider it uses
}

// Setting the current index raises Dir1_Change before this returns, so folder_ is already up to
// date for the caller. Setting the folder that is already current raises nothing and just expands
// and centres it again. The path is cleaned first: "a//b/../c" is looked up as "a/c".
bool FrmQuindral::SetFolder(const QString& folder) {
  const QModelIndex index = folders_->index(QDir::cleanPath(folder));
  if (!index.isValid()) return false;
  dir1_->setCurrentIndex(index);
  dir1_->expand(index);
  dir1_->scrollTo(index, QAbstractItemView::PositionAtCenter);
  // Takes back an earlier scroll by the user, so folders that load late cannot push the new choice
  // out of view.
  followCurrent_ = true;
  return true;
}

// Every way of choosing a folder meets here, and the order matters. The old check result goes
// first, or it would be shown beside the new folder's counts; recovery comes before the status, so
// that the counts are of the files as recovery left them.
void FrmQuindral::Dir1_Change(const QModelIndex& current) {
  if (!current.isValid()) return;
  folder_ = folders_->filePath(current);
  folderPath_ = CoreText(conversion::FolderPath(PathFromText(folder_)));
  checkOutcome_.clear();
  // Below zero when no listed volume holds the folder; then nothing is remembered. Otherwise
  // Drive1_Change uses the entry to come back to this folder.
  const int volume = SelectVolumeOf(folder_);
  if (volume >= 0) volumeFolders_.insert(volumes_[volume].rootPath, folder_);
  RecoverInterruptedChange();
  RefreshStatus();
}

void FrmQuindral::RecoverInterruptedChange() {
  // Only a folder whose Backup holds a journal was left in the middle of a change.
  const std::filesystem::path folder = PathFromText(folder_);
  // The journal is looked for before any hold is taken, so merely browsing through folders does
  // not take hold of each one.
  const auto interrupted = conversion::JournalIsPresent(*files_, folder / conversion::kBackupFolderName);
  // A failed look ends quietly here, without a message box; RefreshStatus then makes its own
  // attempt to read the folder.
  if (!interrupted.ok() || !interrupted.value()) return;
  const auto hold = conversion::HoldFolder(*files_, folder);
  if (!hold.ok()) {
    ShowFailure(hold.failure());
    return;
  }
  // Taking the hold is what carries out the recovery; this just reads what was done, to tell the
  // user.
  const conversion::RecoveryOutcome& recovered = hold.value().recovered;
  if (recovered.recovery == conversion::Recovery::Nothing) return;
  // Two flags choose one of four messages: a restore that was completed gives kRestoreFinished,
  // while a conversion with any recovery other than Finished gives kConversionUndone.
  const bool restore = recovered.kind == conversion::GenerationKind::Restore;
  const bool finished = recovered.recovery == conversion::Recovery::Finished;
  boxes_->Show(this, PlainMessage(texts::Text(restore ? (finished ? texts::kRestoreFinished : texts::kRestoreUndone)
                                                      : (finished ? texts::kConversionFinished : texts::kConversionUndone)),
                                  QString()));
}

void FrmQuindral::RefreshStatus() { ShowStatus(SummarizeFolder(PathFromText(folder_), *files_)); }

// Takes a summary already made, so that CheckCharacterFiles can display and judge the same look at
// the folder. A failure's description stands in place of the counts, and the check outcome, if
// there is one, follows either of them.
void FrmQuindral::ShowStatus(const conversion::Result<FolderSummary>& summary) {
  QString text = summary ? StatusText(summary.value()) : CoreText(summary.failure().Describe());
  if (!checkOutcome_.isEmpty()) text += texts::Text(texts::kStatusSeparator) + checkOutcome_;
  status_->setText(text);
}

void FrmQuindral::cmdConvertir_Click() {
  // Disabled for the whole run and while its question and message box are open.
  setEnabled(false);
  const std::filesystem::path folder = PathFromText(folder_);
  // The file check comes first, so nobody is asked about converting a folder known to hold no
  // character files.
  if (CheckCharacterFiles() && ConfirmConversion(folder)) {
    // From here on the completion callback has the duty of enabling the window; the other branch
    // must do it itself.
    StartConversion(folder);
  } else {
    setEnabled(true);
  }
}

// Returns false only after telling the user why, so callers have nothing to add: they enable the
// window again and leave.
bool FrmQuindral::CheckCharacterFiles() {
  const auto summary = SummarizeFolder(PathFromText(folder_), *files_);
  ShowStatus(summary);  // the folder may have changed since it was chosen
  if (!summary || summary.value().HasCharacterFiles()) return true;  // a failed look is reported by the run
  boxes_->Show(this, WarningMessage(texts::Text(texts::kNoCharacterFiles)));
  return false;
}

// An empty output converts the folder in place; any other value writes the result there. Callers
// must have disabled the window and had a yes from ConfirmConversion, since the run itself is
// forced and does not ask.
void FrmQuindral::StartConversion(const std::filesystem::path& folder, const std::filesystem::path& output) {
  status_->setText(texts::Text(texts::kConverting));
  work_ = RunOnWorker(
      // The user was asked before a character that needed no conversion.
      this,
      [folder, output, files = files_] {
        if (output.empty()) {
          CheckedConversion done{conversion::RunConversion(folder, {.force = true}, *files), std::nullopt};
          // The check runs on the worker as well, and only after a conversion that gave a
          // Converted; a failure or a refusal leaves it unset.
          if (const conversion::Converted* converted = done.outcome.converted()) {
            done.check = conversion::CheckConversion(folder, converted->files, *files);
          }
          return done;
        }
        CheckedConversion done{conversion::RunConversionInto(folder, output, {.force = true}, *files), std::nullopt};
        if (const conversion::Converted* converted = done.outcome.converted()) {
          done.check = conversion::CheckConversionInto(folder, output, converted->files, *files);
        }
        return done;
      },
      [this, folder, output](const CheckedConversion& done) {
        // Tried in order: converted, then failed, and what remains is a refusal. The message box
        // opens while the window is still disabled, so no second command can start behind it.
        if (const conversion::Converted* converted = done.outcome.converted()) {
          // The message stays as it is; its details add the check of the result.
          const std::string details =
              conversion::RunDetails(*converted, !output.empty()) + "\n" + conversion::ConversionCheckDetails(*done.check);
          const QString message = output.empty() ? CoreText(conversion::CompletionMessage(folder))
                                                 : texts::Text(texts::kConvertedInto).arg(CoreText(
                                                       conversion::Utf8FromPath(conversion::ShownFolder(output))));
          boxes_->Show(this, PlainMessage(message, CoreText(details)));
          // The counts in the status line are of the chosen folder's own files.
          if (done.check->ok() && output.empty()) {
            checkOutcome_ = CoreText(conversion::CheckOutcomeText(done.check->value().result));
          }
        } else if (const conversion::Failure* failure = done.outcome.failure()) {
          ShowFailure(*failure);
        } else {
          // Forced, the run refuses only a folder that no longer holds a character file.
          ShowFailure(conversion::Failure::Refusal({}, conversion::NoCharacterFilesText(folder, !output.empty())));
        }
        // Replaces the "converting" text on all three paths, and has to follow the assignment of
        // checkOutcome_ above for the new result to appear.
        RefreshStatus();
        setEnabled(true);
      });
}

// Decides whether a question is needed at all: a folder not yet converted passes straight through,
// the other two states depend on the user's answer, and a guard that fails shows its reason and
// counts as a no.
bool FrmQuindral::ConfirmConversion(const std::filesystem::path& folder) {
  const auto verdict = conversion::DecideConversionGuard(folder, false, *files_);
  if (!verdict.ok()) {
    ShowFailure(verdict.failure());
    return false;
  }
  switch (verdict.value().state) {
    case conversion::GuardVerdict::State::NotConverted:
      return true;
    case conversion::GuardVerdict::State::Converted:
      return boxes_->Ask(this, YesNoQuestion(QString::fromUtf8(conversion::kAlreadyConvertedQuestion)));
    case conversion::GuardVerdict::State::NewerSyntax:
      return boxes_->Ask(this, YesNoQuestion(texts::Text(texts::kNewerSyntaxQuestion)
                                                 .arg(CoreText(verdict.value().declaredVersion))));
  }
  // Reached only by a state outside the three cases; it refuses the conversion.
  return false;
}

// Besides conversions, recovery, restoring and collections report through this text, so its
// wording has to suit them too. Preview and check frame their failures with texts of their own.
void FrmQuindral::ShowFailure(const conversion::Failure& failure) {
  boxes_->Show(this, WarningMessage(texts::Text(texts::kConversionStopped).arg(CoreText(failure.Describe()))));
}

// Ends the event loop directly, without passing through closeEvent. The window is disabled during
// a run, so this button cannot be clicked then.
void FrmQuindral::cmdSair_Click() { QCoreApplication::exit(0); }

void FrmQuindral::mnuPrevia_Click() {
  setEnabled(false);
  if (!CheckCharacterFiles()) {
    setEnabled(true);
    return;
  }
  const std::filesystem::path folder = PathFromText(folder_);
  work_ = RunOnWorker(
      this, [folder, files = files_] { return conversion::PreviewConversion(folder, *files); },
      [this](conversion::Result<std::vector<conversion::FilePreview>> preview) {
        // Nothing is left to protect once the preview is ready: the dialog is modal, and a
        // conversion started from it disables the window again.
        setEnabled(true);
        if (!preview) {
          const QString reason = CoreText(preview.failure().Describe());
          boxes_->Show(this, WarningMessage(texts::Text(texts::kPreviewFailed).arg(reason)));
          return;
        }
        // The callback takes the preview by value so that the list of files can be moved into the
        // dialog instead of copied.
        FrmPreview dialog(std::move(preview.value()), this);
        // Goes the whole way of the convert button, so the folder is looked at again and the guard
        // may still ask its question.
        if (dialog.exec() == QDialog::Accepted) cmdConvertir_Click();
      });
}

void FrmQuindral::mnuVerificar_Click() {
  setEnabled(false);
  if (!CheckCharacterFiles()) {
    setEnabled(true);
    return;
  }
  const std::filesystem::path folder = PathFromText(folder_);
  status_->setText(texts::Text(texts::kChecking));
  work_ = RunOnWorker(
      this, [folder, files = files_] { return conversion::CheckFolder(folder, *files); },
      [this, folder](const conversion::Result<conversion::CheckReport>& report) {
        setEnabled(true);
        if (!report) {
          // The status line still says that a check is running; this puts the folder's summary
          // back before the message opens.
          RefreshStatus();
          boxes_->Show(this, WarningMessage(texts::Text(texts::kCheckFailed).arg(CoreText(report.failure().Describe()))));
          return;
        }
        // Set before RefreshStatus, which appends it to the counts, so the status line already
        // agrees with the dialog that opens next.
        checkOutcome_ = CoreText(conversion::CheckOutcomeText(report.value()));
        RefreshStatus();
        FrmCheck dialog(folder, report.value(), *files_, this);
        dialog.exec();
      });
}

void FrmQuindral::mnuRestaurar_Click() {
  const std::filesystem::path folder = PathFromText(folder_);
  // Read here and not on the worker, because the dialog needs the history before there is any work
  // to hand over.
  const auto history = conversion::ReadBackupHistory(folder, *files_);
  if (!history) {
    ShowFailure(history.failure());
    return;
  }
  const bool anyConversion = std::any_of(history.value().generations.begin(), history.value().generations.end(),
                                         [](const conversion::Generation& generation) {
                                           return generation.kind == conversion::GenerationKind::Conversion;
                                         });
  // A history holding nothing but restores offers no way back. Old copies alone are enough to open
  // the dialog, whose last entry goes back to the original.
  if (!anyConversion && history.value().oldCopies.empty()) {
    boxes_->Show(this, WarningMessage(texts::Text(texts::kNothingToRestore)));
    return;
  }
  FrmRestore dialog(history.value(), *boxes_, this);
  if (dialog.exec() != QDialog::Accepted) return;  // accepted only once the user said "Sim"
  // Read while the dialog still exists and then copied into the worker's function, which may run
  // after this method has returned. Acceptance guarantees a current row that has a target.
  const conversion::RestoreTarget target = dialog.ChosenTarget();
  setEnabled(false);
  work_ = RunOnWorker(
      this, [folder, target, files = files_] { return conversion::RestoreFromBackup(folder, target, *files); },
      [this, folder](const conversion::Result<conversion::RestoreOutcome>& restored) {
        checkOutcome_.clear();  // the files are no longer those checked
        if (restored.ok()) {
          // What was done first about an interrupted change, the files put back, then each one that could not be.
          QStringList names;
          if (restored.value().recovered.recovery != conversion::Recovery::Nothing) {
            names << CoreText(conversion::RecoveryText(restored.value().recovered));
          }
          for (const std::filesystem::path& file : restored.value().restored) {
            names << FileNameText(file);
          }
          for (const conversion::Failure& missing : restored.value().notRestored) names << CoreText(missing.Describe());
          const QString kept =
              PathText(folder / conversion::kBackupFolderName / CorePath(restored.value().replacedKeptIn));
          // Counts just the files put back: three restored and one that failed give the plural
          // text with 3, while the details list all four. A count of zero takes the plural text as
          // well.
          const std::size_t count = restored.value().restored.size();
          const QString text = count == 1 ? texts::Text(texts::kRestoredOne).arg(kept)
                                          : texts::Text(texts::kRestoredMany).arg(count).arg(kept);
          boxes_->Show(this, PlainMessage(text, names.join(QLatin1Char('\n'))));
        } else {
          ShowFailure(restored.failure());
        }
        RefreshStatus();
        setEnabled(true);
      });
}

void FrmQuindral::mnuConverterPara_Click() {
  // Disabled while its questions are open and for the whole run, as Converter.
  setEnabled(false);
  const std::filesystem::path folder = PathFromText(folder_);
  if (!CheckCharacterFiles()) {
    setEnabled(true);
    return;
  }
  // Opens beside the character's folder: for "/games/chars/hero" the dialog starts in
  // "/games/chars".
  const QString chosen =
      folderDialog_->ChooseFolder(this, texts::Text(texts::kChooseOutput), QFileInfo(folder_).absolutePath());
  // Cancelling the choice leaves without the guard's question, which is asked only once there is
  // somewhere to write.
  if (chosen.isEmpty() || !ConfirmConversion(folder)) {
    setEnabled(true);
    return;
  }
  StartConversion(folder, conversion::OutputFolderFor(PathFromText(QDir::cleanPath(chosen)), folder));
}

void FrmQuindral::mnuColecao_Click() {
  const QString chosen = folderDialog_->ChooseFolder(this, texts::Text(texts::kChooseCollection), folder_);
  if (chosen.isEmpty()) return;
  const std::filesystem::path root = PathFromText(QDir::cleanPath(chosen));
  setEnabled(false);
  // Reset before each run, or a cancellation of the previous collection would stop this one too.
  // The progress dialog and ConvertCollection are both given this flag.
  cancelCollection_ = false;
  auto* progress = new CollectionProgress(root, cancelCollection_, this);
  progress->show();
  // The events come from the worker's threads; the progress dialog takes them on its own.
  CollectionEvents events;
  events.found = [progress](std::size_t count) {
    // Queued with the dialog as its context, the call runs on the dialog's thread and is dropped
    // if the dialog is deleted first. The values are captured by copy because the event's
    // arguments may be gone by then.
    QMetaObject::invokeMethod(progress, [progress, count] { progress->Found(count); }, Qt::QueuedConnection);
  };
  events.started = [progress](const std::filesystem::path& folder) {
    QMetaObject::invokeMethod(progress, [progress, folder] { progress->Started(folder); }, Qt::QueuedConnection);
  };
  events.finished = [progress](const std::filesystem::path& folder) {
    QMetaObject::invokeMethod(progress, [progress, folder] { progress->Finished(folder); }, Qt::QueuedConnection);
  };
  work_ = RunOnWorker(
      this,
      [this, root, events, files = files_] {
        // The number of jobs is at least one, even where the machine cannot tell its number of
        // cores and reports 0.
        return ConvertCollection(root, *files, CollectionJobs(), cancelCollection_, events);
      },
      [this, root, progress](const conversion::Result<std::vector<CharacterResult>>& results) {
        // Removed before any result is shown; Qt discards the progress calls still queued for it.
        delete progress;
        checkOutcome_.clear();  // the chosen character may be one of those converted
        if (!results) {
          ShowFailure(results.failure());
        } else if (results.value().empty()) {
          boxes_->Show(this, PlainMessage(texts::Text(texts::kNoCharacters)
                                              .arg(PathText(conversion::ShownFolder(root)))));
        } else {
          FrmCollection table(root, results.value(), this);
          table.exec();
        }
        RefreshStatus();
        setEnabled(true);
      });
}

void FrmQuindral::mnuAbout_Click() {
  FrmAbout about(*urls_, *boxes_, this);
  about.exec();
}

void FrmQuindral::dragEnterEvent(QDragEnterEvent* event) {
  // Left unaccepted, a drag without a local folder is shown as one that cannot be dropped here.
  if (!DroppedFolder(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void FrmQuindral::dropEvent(QDropEvent* event) {
  const QString folder = DroppedFolder(event->mimeData());
  if (folder.isEmpty()) return;
  event->acceptProposedAction();
  // Takes the same path as a click in the tree, including recovery and the status line.
  SetFolder(folder);
}

void FrmQuindral::closeEvent(QCloseEvent* event) {
  if (work_.isRunning()) {
    // Ignoring the event keeps the window open; the user can close it once the work has ended.
    event->ignore();
  } else {
    QMainWindow::closeEvent(event);
  }
}

void FrmQuindral::Drive1_Change(int index) {
  if (index < 0 || index >= volumes_.size()) return;
  const QString root = volumes_[index].rootPath;
  if (!IsReadableFolder(root)) {
    // The list already shows the volume just picked, so it is set back to the one that holds
    // folder_, which has not changed.
    SelectVolumeOf(folder_);  // keep the previous volume
    boxes_->Show(this, WarningMessage(texts::Text(texts::kVolumeUnreadable).arg(QDir::toNativeSeparators(root))));
    return;
  }
  // Each volume keeps the folder last shown on it, as long as that folder can still be read.
  const QString remembered = volumeFolders_.value(root);
  // Tried from left to right: a first visit has nothing remembered, a remembered folder may have
  // been deleted, and the tree may be unable to show it. In each of these cases the volume's root
  // is shown instead.
  if (remembered.isEmpty() || !IsReadableFolder(remembered) || !SetFolder(remembered)) SetFolder(root);
}

// The list entries are added in the order of volumes_, so one index serves both; Drive1_Change and
// SelectVolumeOf depend on that. Clearing loses the selection, which the last line restores from
// folder_.
void FrmQuindral::RefreshVolumes() {
  volumes_ = listVolumes_();
  drive1_->clear();
  for (const Volume& volume : volumes_) drive1_->addItem(VolumeCaption(volume), volume.rootPath);
  SelectVolumeOf(folder_);
}

// With the roots "/" and "/media/usb", the folder "/media/usb/hero" lies in both: "/" is taken
// first, then the second replaces it because 10 characters are more than 1. An empty folder, or
// one outside every volume, gives -1, which also clears the selection.
int FrmQuindral::SelectVolumeOf(const QString& folder) {
  // The volume whose root is the longest one that holds the folder.
  int best = -1;
  for (int i = 0; i < volumes_.size(); ++i) {
    if (!folder.isEmpty() && IsInside(folder, volumes_[i].rootPath) &&
        (best < 0 || volumes_[i].rootPath.size() > volumes_[best].rootPath.size())) {
      best = i;
    }
  }
  drive1_->setCurrentIndex(best);
  return best;
}

// Called whenever folders finish loading or the model is sorted again, since either can shift the
// current row. It does nothing once the user has scrolled, until SetFolder turns following on
// again.
void FrmQuindral::KeepCurrentFolderInView() {
  if (followCurrent_) dir1_->scrollTo(dir1_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

}  // namespace quindral::ui
