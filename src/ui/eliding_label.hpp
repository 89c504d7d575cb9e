// A one-line label that never widens its window: a text longer than the
// label is drawn cut with "…", and its tool tip then shows it whole.
#pragma once

#include <QLabel>

namespace quindral::ui {

class ElidingLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidingLabel(QWidget* parent = nullptr);

  // The text as drawn at the label's present width.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};

}  // namespace quindral::ui
