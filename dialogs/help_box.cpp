#include "dialogs/help_box.h"

namespace orvanta {

// FIXME: the page's labels and OK button are still to come.
THelpBox::THelpBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HelpBox"));
  setFixedSize(298, 213);
}

}  // namespace orvanta
