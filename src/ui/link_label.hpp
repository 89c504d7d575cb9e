// A label that acts as a link: pointing-hand pointer, and a click (or Space or
// Enter once it has the keyboard focus) emits clicked().
#pragma once

#include <QLabel>

namespace quindral::ui {

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quindral::ui
