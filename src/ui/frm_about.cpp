#include "ui/frm_about.hpp"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ui/link_label.hpp"
#include "ui/resources.hpp"
#include "ui/twips.hpp"
#include "ui/ui_texts.hpp"

namespace quindral::ui {
namespace {

// A label sized to its text, with its top left corner at `left`, `top` (twips).
template <typename Label>
Label* PlaceLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
  auto* label = new Label(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setText(text);
  label->move(Pixels(left), Pixels(top));
  label->adjustSize();
  return label;
}

}  // namespace

FrmAbout::FrmAbout(UrlOpener& urls, MessageBoxes& boxes, QWidget* owner) : QDialog(owner), urls_(urls), boxes_(boxes) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(texts::Text(texts::kAboutCaption));
  // A fixed dialog border with a close button only; as an owned dialog it stays out of the task bar.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setFixedSize(TwipsSize(4335, 2610));

  const Credits credits = LoadCredits();
  PlaceLabel<QLabel>(this, "lblTitulo", texts::Text(texts::kAboutTitle), 1320, 120);
  PlaceLabel<QLabel>(this, "lblCriacao", texts::Text(texts::kMadeBy), 720, 480);

  auto* name = new LinkLabel(this);
  name->setObjectName(QStringLiteral("lblNome"));
  QFont linkFont(QStringLiteral("Sans Serif"));
  linkFont.setStyleHint(QFont::SansSerif);
  linkFont.setPointSizeF(8.25);
  linkFont.setUnderline(true);
  name->setFont(linkFont);
  QPalette navy = name->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
  name->setPalette(navy);
  name->setText(credits.author);
  name->setToolTip(credits.mail);
  name->move(Pixels(1800), Pixels(480));
  name->adjustSize();
  connect(name, &LinkLabel::clicked, this,
          [this, mail = credits.mail] { OpenLink(QUrl(QStringLiteral("mailto:") + mail)); });

  auto* logo = new LinkLabel(this);
  logo->setObjectName(QStringLiteral("picOrvalis"));
  logo->setPixmap(MakersLogo());
  logo->setToolTip(credits.web);
  logo->move(Pixels(360), Pixels(840));
  logo->adjustSize();
  connect(logo, &LinkLabel::clicked, this, [this, web = credits.web] { OpenLink(QUrl(web)); });

  auto* ok = new QPushButton(texts::Text(texts::kOk), this);
  ok->setObjectName(QStringLiteral("cmd"));
  ok->setGeometry(TwipsRect(1560, 2160, 1095, 375));
  ok->setDefault(true);
  ok->setFocus();
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmAbout::OpenLink(const QUrl& address) {
  // A link that no program takes is reported; the window stays open either way.
  if (!urls_.Open(address)) {
    boxes_.Show(this, WarningMessage(texts::Text(texts::kLinkFailed).arg(address.toDisplayString())));
  }
}

}  // namespace quindral::ui
