// The volume selector: a drop-down list that asks for a fresh list of volumes
// each time it opens, so a volume mounted meanwhile shows up.
#pragma once

#include <QComboBox>

namespace quindral::ui {

class VolumeSelector : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

  void showPopup() override;

 signals:
  void aboutToOpen();
};

}  // namespace quindral::ui
