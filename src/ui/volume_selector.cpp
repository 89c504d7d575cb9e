/*
 * Announces the opening before the base class shows the list, so a directly connected slot can
 * refill it first.
 */
#include "ui/volume_selector.hpp"

namespace quindral::ui {

void VolumeSelector::showPopup() {
  emit aboutToOpen();
  QComboBox::showPopup();
}

}  // namespace quindral::ui
