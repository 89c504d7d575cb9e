/*
 * Draws a label's text shortened to the present width; painting and the tool tip both rely on
 * ShownText, so they agree on whether it is cut.
 */
#include "ui/eliding_label.hpp"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace quindral::ui {

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) {
  // Ignored makes layouts disregard the text's width, so a long text cannot push the window wider.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setTextFormat(Qt::PlainText);
}

QString ElidingLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidingLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), ShownText(),
                        foregroundRole());
}

bool ElidingLabel::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QLabel::event(event);
  // The tip is the text, whole, only when it is cut.
  if (ShownText() != text()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
  } else {
    QToolTip::hideText();
  }
  // Reported as handled, which keeps QLabel from showing a tip of its own.
  return true;
}

}  // namespace quindral::ui
