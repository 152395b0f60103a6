/*
 * The constructor builds the page of labels and the OK button at fixed places; fonts and label
 * sizes wait for layOutContents(), which the base class runs once, just before the first showing.
 * A click on OK passes through OKButtonClick() to accept(), which closes the box.
 */
#include "dialogs/help_box.h"

#include <QLabel>
#include <QPushButton>

#include "dialogs/bevel_panel.h"
#include "platform/qt/fonts.h"

namespace orvanta {
namespace {

// The position is relative to the panel, which as parent also deletes the label.
void AddLine(QWidget* panel, int left, int top, const QString& text) {
  auto* label = new QLabel(text, panel);
  label->move(left, top);
}

}  // namespace

THelpBox::THelpBox(QWidget* parent)
    : ModalBox(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("HelpBox"));
  setFixedSize(298, 213);

  createPage();

  // The panel ends at 8 + 161 = 169, so a top of 178 leaves 9 pixels between them.
  OKButton = makeOKButton(111, 178);
  connect(OKButton, &QPushButton::clicked, this, &THelpBox::OKButtonClick);
}

void THelpBox::createPage() {
  Panel1 = new BevelPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(8, 8, 281, 161);
  AddLine(Panel1, 8, 24, QStringLiteral("This program displays :"));
  AddLine(Panel1, 16, 56, QStringLiteral("*"));
  AddLine(Panel1, 32, 56, QStringLiteral("the current date / time, and,"));
  AddLine(Panel1, 16, 80, QStringLiteral("*"));
  AddLine(Panel1, 32, 80, QStringLiteral("the amount of time you have left to"));
  AddLine(Panel1, 32, 96, QStringLiteral("live based on the settings in the"));
  AddLine(Panel1, 32, 112, QStringLiteral("Setup Screen (see File | Settings"));
  AddLine(Panel1, 32, 128, QStringLiteral("menu)."));
}

void THelpBox::layOutContents() {
  setFont(DesignFont(QStringLiteral("System"), 13));
  OKButton->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11, true));
  // Measured only after setFont(), as the labels take their font from the box.
  for (QLabel* line : Panel1->findChildren<QLabel*>()) line->adjustSize();
}

void THelpBox::OKButtonClick() { accept(); }

}  // namespace orvanta
