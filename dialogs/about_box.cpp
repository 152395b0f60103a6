/*
 * Builds a fixed-size box of labels in a framed panel with an OK button below, and refreshes its
 * free-memory figure at each opening. The constructor creates the panel first, because the labels
 * are its children and are placed in its coordinates. The name line starts empty and gets its text
 * through setProductName(). opened() sets the picture if there is none yet, then has
 * FormActivate() read the memory and rewrite the figure.
 */
#include "dialogs/about_box.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "dialogs/bevel_panel.h"
#include "dialogs/program_picture.h"
#include "platform/free_memory.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"

namespace orvanta {
namespace {

// Shared by createResourcesLine() and FormActivate(), so the label reads the same before the first
// reading and after one that gave nothing.
const QString kNoFigure = QStringLiteral("Free %");

QFont SansSerif(int pixels, bool bold) { return DesignFont(QStringLiteral("MS Sans Serif"), pixels, bold); }

// One of the five text lines: its size stays whatever its text.
QLabel* MakeTextLine(QWidget* panel, const QRect& geometry, bool bold, bool wrap, const QString& text = QString()) {
  auto* label = new QLabel(text, panel);
  label->setFont(SansSerif(11, bold));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(wrap);
  // A text set later has to fit this rectangle: nothing here enlarges the label, and a second row
  // would fall outside a height of 13.
  label->setGeometry(geometry);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : ModalBox(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setFixedSize(339, 284);
  setFont(SansSerif(11, true));

  Panel1 = new BevelPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(8, 8, 321, 233);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(8, 8, 65, 57);
  // The picture is drawn when the box first opens, not at start-up.
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setToolTip(QStringLiteral("Hey, don't poke me there !!"));

  createTextLines();
  createResourcesLine();

  // In the box's own coordinates, not the panel's: the panel ends at 8 + 233 = 241, so the button
  // starts 9 pixels below it.
  OKButton = makeOKButton(131, 250);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::createTextLines() {
  ProductName = MakeTextLine(Panel1, QRect(88, 16, 217, 13), true, true);
  ProductName->setObjectName(QStringLiteral("ProductName"));
  Author_and_Date =
      MakeTextLine(Panel1, QRect(88, 40, 225, 13), true, true, QStringLiteral("By the Orvanta developers, 2026"));
  Author_and_Date->setObjectName(QStringLiteral("Author_and_Date"));
  Developed_using = MakeTextLine(Panel1, QRect(8, 88, 305, 13), false, true,
                                 QStringLiteral("Developed using C++20 and Qt 6 Widgets."));
  Developed_using->setObjectName(QStringLiteral("Developed_using"));
  Copyright = MakeTextLine(Panel1, QRect(8, 112, 305, 13), false, false,
                           QStringLiteral("Copyright \u00a9 2026 the Orvanta developers."));
  Copyright->setObjectName(QStringLiteral("Copyright"));
  Comments = MakeTextLine(Panel1, QRect(8, 160, 305, 13), false, true,
                          QStringLiteral("Questions and ideas: the project's issue tracker."));
  Comments->setObjectName(QStringLiteral("Comments"));
}

void TAboutBox::createResourcesLine() {
  Label3 = new QLabel(QStringLiteral("Free System Resources :"), Panel1);
  Label3->setFont(SansSerif(13, false));
  Label3->move(16, 200);
  Label4 = new QLabel(kNoFigure, Panel1);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label4->setFont(SansSerif(13, true));
  Label4->move(200, 200);
}

void TAboutBox::layOutContents() {
  // Both labels were only moved into place, never given a size, so each takes its size from its
  // text here; the top left corners stay put.
  Label3->adjustSize();
  Label4->adjustSize();
}

void TAboutBox::setProductName(const QString& name) { ProductName->setText(name); }
QString TAboutBox::productName() const { return ProductName->text(); }

void TAboutBox::FormActivate() {
  const std::optional<int> percent = ReadFreeMemoryPercent();
  // The test is for a reading being present, not for its value, so a reading of 0 shows as "0%".
  // The new text can be wider than the old, hence the fresh adjustSize().
  Label4->setText(percent ? QString::number(*percent) + QLatin1Char('%') : kNoFigure);
  Label4->adjustSize();
}

void TAboutBox::OKButtonClick() { accept(); }

void TAboutBox::opened() {
  if (ProgramIcon->pixmap().isNull()) ProgramIcon->setPixmap(QPixmap::fromImage(ProgramPicture()));
  Guarded([this] { FormActivate(); });
}

}  // namespace orvanta
