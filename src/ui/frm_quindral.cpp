#include "ui/frm_quindral.hpp"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "conversion/run/conversion_run.hpp"
#include "ui/check_controller.hpp"
#include "ui/collection_controller.hpp"
#include "ui/conversion_controller.hpp"
#include "ui/conversion_into_controller.hpp"
#include "ui/eliding_label.hpp"
#include "ui/folder_browser.hpp"
#include "ui/frm_about.hpp"
#include "ui/interrupted_change.hpp"
#include "ui/path_texts.hpp"
#include "ui/preview_controller.hpp"
#include "ui/resources.hpp"
#include "ui/restore_controller.hpp"
#include "ui/status_line.hpp"
#include "ui/twips.hpp"
#include "ui/ui_texts.hpp"
#include "ui/workflow_context.hpp"

namespace quindral::ui {
namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const QRect& place) {
  auto* button = new QPushButton(texts::Text(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  return button;
}

}  // namespace

FrmQuindral::FrmQuindral(const QString& startFolder, MainWindowSeams seams, QWidget* parent)
    : QMainWindow(parent),
      boxes_(seams.boxes ? seams.boxes : &MachineMessageBoxes()),
      urls_(seams.urls ? seams.urls : &MachineUrlOpener()),
      files_(seams.files ? seams.files : &conversion::MachineFileSystem()),
      folderDialog_(seams.folderDialog ? seams.folderDialog : &MachineFolderChooser()) {
  setObjectName(QStringLiteral("frmQuindral"));
  setWindowTitle(texts::Text(texts::kMainCaption));
  setWindowIcon(ProgramIcon());
  // A fixed single border with a close button only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  BuildMenu();
  BuildControls(seams.volumes ? std::move(seams.volumes) : VolumeLister(MountedVolumes));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());

  SetFolder(startFolder);  // chosen like any other folder
}

void FrmQuindral::BuildMenu() {
  QMenu* character = menuBar()->addMenu(texts::Text(texts::kCharacterMenu));
  character->setObjectName(QStringLiteral("mnuPersonagem"));
  QAction* preview = character->addAction(texts::Text(texts::kPreviewEntry));
  preview->setObjectName(QStringLiteral("mnuPrevia"));
  connect(preview, &QAction::triggered, this, [this] { preview_->OnPreviewChosen(); });
  QAction* check = character->addAction(texts::Text(texts::kCheckEntry));
  check->setObjectName(QStringLiteral("mnuVerificar"));
  connect(check, &QAction::triggered, this, [this] { check_->OnCheckChosen(); });
  QAction* restore = character->addAction(texts::Text(texts::kRestoreEntry));
  restore->setObjectName(QStringLiteral("mnuRestaurar"));
  connect(restore, &QAction::triggered, this, [this] { restore_->OnRestoreChosen(); });
  QAction* into = character->addAction(texts::Text(texts::kConvertIntoEntry));
  into->setObjectName(QStringLiteral("mnuConverterPara"));
  connect(into, &QAction::triggered, this, [this] { conversionInto_->OnConvertIntoChosen(); });
  QAction* collection = character->addAction(texts::Text(texts::kCollectionEntry));
  collection->setObjectName(QStringLiteral("mnuColecao"));
  connect(collection, &QAction::triggered, this, [this] { collection_->OnCollectionChosen(); });

  QAction* about = menuBar()->addAction(texts::Text(texts::kAboutEntry));
  about->setObjectName(QStringLiteral("mnuAbout"));
  connect(about, &QAction::triggered, this, &FrmQuindral::OnAboutChosen);
}

void FrmQuindral::BuildControls(VolumeLister volumes) {
  auto* client = new QWidget(this);
  client->setFixedSize(TwipsSize(6015, 2520));
  setCentralWidget(client);

  QPushButton* convert = MakeButton(client, "cmdConvertir", texts::kConvert, TwipsRect(240, 120, 1455, 735));
  connect(convert, &QPushButton::clicked, this, [this] { conversion_->OnConvertClicked(); });
  QPushButton* quit = MakeButton(client, "cmdSair", texts::kQuit, TwipsRect(240, 1080, 1455, 735));
  connect(quit, &QPushButton::clicked, this, &FrmQuindral::OnQuitClicked);

  browser_ = new FolderBrowser(*this, *client, *boxes_, std::move(volumes));
  connect(browser_, &FolderBrowser::folderChosen, this, &FrmQuindral::OnFolderChosen);

  // Choose the folder, then act on it.
  setTabOrder(browser_->VolumeList(), browser_->FolderList());
  setTabOrder(browser_->FolderList(), convert);
  setTabOrder(convert, quit);

  // Under the controls; its text never widens the window.
  statusBar()->setObjectName(QStringLiteral("sbrStatus"));
  statusBar()->setSizeGripEnabled(false);
  statusLabel_ = new ElidingLabel(statusBar());
  statusLabel_->setObjectName(QStringLiteral("lblStatus"));
  statusBar()->addWidget(statusLabel_, 1);

  status_ = std::make_unique<StatusLine>(*statusLabel_, *files_);
  context_ = std::make_unique<WorkflowContext>(WorkflowContext{*this, *boxes_, *files_, *folderDialog_, *status_, work_,
                                                               [browser = browser_] { return browser->Folder(); }});
  conversion_ = std::make_unique<ConversionController>(*context_);
  conversionInto_ = std::make_unique<ConversionIntoController>(*context_, *conversion_);
  preview_ = std::make_unique<PreviewController>(*context_, *conversion_);
  check_ = std::make_unique<CheckController>(*context_);
  restore_ = std::make_unique<RestoreController>(*context_);
  collection_ = std::make_unique<CollectionController>(*context_);
}

FrmQuindral::~FrmQuindral() {
  work_.WaitForEnd();  // the worker reports to this window's widgets and controllers
}

QString FrmQuindral::FolderPath() const {
  const QString folder = browser_->Folder();
  return folder.isEmpty() ? QString() : CoreText(conversion::FolderPath(PathFromText(folder)));
}

bool FrmQuindral::SetFolder(const QString& folder) { return browser_->SetFolder(folder); }

void FrmQuindral::OnFolderChosen() {
  status_->ForgetCheck();
  RecoverInterruptedChange(context_->ChosenPath(), *context_);
  context_->RefreshStatus();
}

void FrmQuindral::OnQuitClicked() { QCoreApplication::exit(0); }

void FrmQuindral::OnAboutChosen() {
  FrmAbout about(*urls_, *boxes_, this);
  about.exec();
}

void FrmQuindral::closeEvent(QCloseEvent* event) {
  if (work_.Running()) {
    event->ignore();
  } else {
    QMainWindow::closeEvent(event);
  }
}

}  // namespace quindral::ui
