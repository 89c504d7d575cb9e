// The program speaks Brazilian Portuguese, and so do the words Qt draws itself
// (dialog buttons, "Mostrar detalhes..."), with dates and numbers as Brazil writes them.
#pragma once

class QCoreApplication;

namespace quindral::ui {

// Makes pt-BR the default locale and installs Qt's own Portuguese texts, as
// Debian's qt6-translations-l10n installs them; false when those are missing
// (Qt's words stay in English then).
bool SpeakPortuguese(QCoreApplication& application);

}  // namespace quindral::ui
