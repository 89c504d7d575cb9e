/*
 * Makes a label behave like a link, with mouse and keyboard both ending in the same clicked()
 * signal.
 */
#include "ui/link_label.hpp"

#include <QKeyEvent>
#include <QMouseEvent>

namespace quindral::ui {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  // Tab reaches the label, but a mouse click does not move the focus to it.
  setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Dragging off the label before letting go cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
    event->accept();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit clicked();
      event->accept();
      return;
    default: QLabel::keyPressEvent(event);
  }
}

}  // namespace quindral::ui
