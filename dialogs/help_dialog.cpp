#include "dialogs/help_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "dialogs/bevel_panel.h"
#include "platform/qt/fonts.h"

namespace orvanta {
namespace {

void AddLine(QWidget* panel, int left, int top, const QString& text) {
  auto* label = new QLabel(text, panel);
  label->move(left, top);
}

}  // namespace

HelpDialog::HelpDialog(const QString& productName, QWidget* parent)
    : ModalBox(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("helpDialog"));
  setWindowTitle(tr("%1 Help ...").arg(productName));
  setFixedSize(298, 213);

  createPage();

  okButton_ = makeOKButton(111, 178);
  connect(okButton_, &QPushButton::clicked, this, &HelpDialog::accept);
}

void HelpDialog::createPage() {
  page_ = new BevelPanel(this);
  page_->setObjectName(QStringLiteral("page"));
  page_->setGeometry(8, 8, 281, 161);
  AddLine(page_, 8, 24, tr("This program displays :"));
  AddLine(page_, 16, 56, tr("*"));
  AddLine(page_, 32, 56, tr("the current date / time, and,"));
  AddLine(page_, 16, 80, tr("*"));
  // One sentence for translators; each of its lines a line of the page.
  const QStringList lines = tr("the amount of time you have left to\n"
                               "live based on the settings in the\n"
                               "Setup Screen (see File | Settings\n"
                               "menu).")
                                .split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) AddLine(page_, 32, 80 + 16 * static_cast<int>(i), lines[i]);
}

void HelpDialog::layOutContents() {
  setFont(DesignFont(QStringLiteral("System"), 13));
  okButton_->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11, true));
  for (QLabel* line : page_->findChildren<QLabel*>()) line->adjustSize();
}

}  // namespace orvanta
