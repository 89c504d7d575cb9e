// Draws the makers' logo (logo.png) and the program's icon (quindral.png) into
// the folder given as argument. Run it offscreen: QT_QPA_PLATFORM=offscreen.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// Shared by both images, so that the logo and the icon match.
const QColor kNavy(0, 0, 128);
const QColor kGold(232, 176, 48);

// A "Q": a ring with a tail running down to the right, centred on `centre`.
void DrawEmblem(QPainter& painter, QPointF centre, qreal radius, const QColor& ring, const QColor& tail) {
  // The callers leave a fill brush set for their background; without this the ring would be filled
  // in with it.
  painter.setBrush(Qt::NoBrush);
  // The pen straddles the circle: radius 20 gives a width of 6.4, so the ring covers 16.8 to 23.2
  // from the centre.
  painter.setPen(QPen(ring, radius * 0.32, Qt::SolidLine, Qt::RoundCap));
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(tail, radius * 0.32, Qt::SolidLine, Qt::RoundCap));
  // Drawn after the ring to lie on top where they cross. With centre (38, 37) and radius 20 it
  // runs from (45, 44) to (59, 58).
  painter.drawLine(centre + QPointF(radius * 0.35, radius * 0.35), centre + QPointF(radius * 1.05, radius * 1.05));
}

QImage DrawLogo() {
  QImage image(244, 79, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kNavy, 2));
  painter.setBrush(QColor(244, 246, 251));
  // Inset by 1 because half of the 2-pixel pen falls outside the rectangle; the border then just
  // reaches the edges of the 244 by 79 image.
  painter.drawRoundedRect(QRectF(1, 1, 242, 77), 10, 10);
  DrawEmblem(painter, QPointF(38, 37), 20, kNavy, kGold);

  QFont small(QStringLiteral("DejaVu Sans"));
  // Sizes are in pixels, not points, so the text fits its fixed boxes whatever the screen's
  // resolution.
  small.setPixelSize(11);
  small.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  painter.setFont(small);
  painter.setPen(QColor(90, 90, 120));
  painter.drawText(QRectF(76, 12, 160, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("EQUIPE"));
  QFont big(QStringLiteral("DejaVu Sans"));
  big.setPixelSize(24);
  big.setBold(true);
  painter.setFont(big);
  painter.setPen(kNavy);
  painter.drawText(QRectF(76, 26, 164, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QUINDRAL"));
  QFont web(QStringLiteral("DejaVu Sans"));
  web.setPixelSize(10);
  painter.setFont(web);
  painter.setPen(QColor(90, 90, 120));
  painter.drawText(QRectF(76, 55, 160, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("quindral.example"));
  return image;
}

QImage DrawIcon() {
  QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient background(0, 0, 0, 256);
  background.setColorAt(0, QColor(40, 60, 170));
  background.setColorAt(1, kNavy);
  painter.setPen(Qt::NoPen);
  painter.setBrush(background);
  painter.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
  // The centre sits up and left of the middle (128, 128) to make room for the tail, which ends
  // near (189, 185), well inside the background's edge at 248.
  DrawEmblem(painter, QPointF(122, 118), 64, Qt::white, kGold);
  return image;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Qt needs the application object before fonts can be used to draw text.
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fputs("usage: quindral_draw_images FOLDER\n", stderr);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // A logo that cannot be saved skips the icon as well. The exit code is then 1, while a wrong
  // number of arguments gives 2.
  const bool saved = DrawLogo().save(folder.filePath(QStringLiteral("logo.png"))) &&
                     DrawIcon().save(folder.filePath(QStringLiteral("quindral.png")));
  return saved ? 0 : 1;
}
