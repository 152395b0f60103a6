#include "dialogs/about_dialog.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "dialogs/bevel_panel.h"
#include "dialogs/program_picture.h"
#include "platform/desktop/free_memory.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"

namespace orvanta {
namespace {

QFont SansSerif(int pixels, bool bold) { return DesignFont(QStringLiteral("MS Sans Serif"), pixels, bold); }

// One of the five text lines: its size stays whatever its text.
QLabel* MakeTextLine(QWidget* panel, const QRect& geometry, bool bold, bool wrap, const QString& text = QString()) {
  auto* label = new QLabel(text, panel);
  label->setFont(SansSerif(11, bold));
  // A label aligns its text by the text's own direction: in a right-to-left
  // box a line of Latin letters (the product name) still starts at the right.
  label->setAlignment((label->isRightToLeft() ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft) | Qt::AlignTop);
  label->setWordWrap(wrap);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

AboutDialog::AboutDialog(const QString& productName, QWidget* parent)
    : ModalBox(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("aboutDialog"));
  setWindowTitle(tr("About %1 ...").arg(productName));
  setFixedSize(339, 284);
  setFont(SansSerif(11, true));

  contentPanel_ = new BevelPanel(this);
  contentPanel_->setObjectName(QStringLiteral("contentPanel"));
  contentPanel_->setGeometry(8, 8, 321, 233);

  picture_ = new QLabel(contentPanel_);
  picture_->setObjectName(QStringLiteral("picture"));
  picture_->setGeometry(8, 8, 65, 57);
  // The picture is drawn when the box first opens, not at start-up.
  picture_->setScaledContents(true);
  picture_->setToolTip(tr("Hey, don't poke me there !!"));

  createTextLines();
  // Has to follow createTextLines(), which creates this label without a text.
  productNameLine_->setText(productName);
  createResourcesLine();

  okButton_ = makeOKButton(131, 250);
  connect(okButton_, &QPushButton::clicked, this, &AboutDialog::accept);
}

void AboutDialog::createTextLines() {
  productNameLine_ = MakeTextLine(contentPanel_, QRect(88, 16, 217, 13), true, true);
  productNameLine_->setObjectName(QStringLiteral("productName"));
  authorLine_ = MakeTextLine(contentPanel_, QRect(88, 40, 225, 13), true, true, tr("By the Orvanta developers, 2026"));
  authorLine_->setObjectName(QStringLiteral("authorLine"));
  toolsLine_ =
      MakeTextLine(contentPanel_, QRect(8, 88, 305, 13), false, true, tr("Developed using C++20 and Qt 6 Widgets."));
  toolsLine_->setObjectName(QStringLiteral("toolsLine"));
  copyrightLine_ = MakeTextLine(contentPanel_, QRect(8, 112, 305, 13), false, false,
                                tr("Copyright \u00a9 2026 the Orvanta developers."));
  copyrightLine_->setObjectName(QStringLiteral("copyrightLine"));
  commentsLine_ = MakeTextLine(contentPanel_, QRect(8, 160, 305, 13), false, true,
                               tr("Questions and ideas: the project's issue tracker."));
  commentsLine_->setObjectName(QStringLiteral("commentsLine"));
}

void AboutDialog::createResourcesLine() {
  freeMemoryCaption_ = new QLabel(tr("Free System Resources :"), contentPanel_);
  freeMemoryCaption_->setFont(SansSerif(13, false));
  freeMemoryCaption_->move(16, 200);
  freeMemoryValue_ = new QLabel(noFigure(), contentPanel_);
  freeMemoryValue_->setObjectName(QStringLiteral("freeMemoryValue"));
  freeMemoryValue_->setFont(SansSerif(13, true));
  freeMemoryValue_->move(200, 200);
}

void AboutDialog::layOutContents() {
  // The design's places hold where the texts fit on their line. A text that
  // needs more lines grows down and pushes what follows, the panel, OK and
  // the box down by as much; a line too long to stand on one wraps.
  int pushed = 0;
  for (QLabel* line : {productNameLine_, authorLine_, toolsLine_, copyrightLine_, commentsLine_}) {
    line->move(line->x(), line->y() + pushed);
    if (!line->wordWrap() && line->fontMetrics().horizontalAdvance(line->text()) > line->width())
      line->setWordWrap(true);
    // A line that does not wrap takes its natural height: a face drawn from
    // a fallback font (Chinese) may reach lower than the design's 13 pixels.
    const int needed = line->wordWrap() ? line->heightForWidth(line->width()) : line->sizeHint().height();
    if (needed > line->height()) {
      pushed += needed - line->height();
      line->resize(line->width(), needed);
    }
  }
  freeMemoryCaption_->adjustSize();
  freeMemoryValue_->adjustSize();
  freeMemoryCaption_->move(freeMemoryCaption_->x(), freeMemoryCaption_->y() + pushed);
  placeFreeMemoryValue();
  contentPanel_->resize(contentPanel_->width(), contentPanel_->height() + pushed);
  okButton_->move(okButton_->x(), okButton_->y() + pushed);
  setFixedSize(width(), height() + pushed);
  mirrorPlaces({this, contentPanel_});
}

// The figure stands at the design's place, or clear of a longer caption.
// Measured from the right in a right-to-left layout, as the caption is once
// mirrored.
void AboutDialog::placeFreeMemoryValue() {
  constexpr int kDesignLeft = 200;
  constexpr int kGap = 4;
  const bool mirrored = placesMirrored();
  const int panel = contentPanel_->width();
  const auto fromStart = [&](const QWidget* widget) {
    return mirrored ? panel - widget->x() - widget->width() : widget->x();
  };
  const int start = std::max(kDesignLeft, fromStart(freeMemoryCaption_) + freeMemoryCaption_->width() + kGap);
  freeMemoryValue_->move(mirrored ? panel - start - freeMemoryValue_->width() : start, freeMemoryCaption_->y());
}

QString AboutDialog::productName() const { return productNameLine_->text(); }

void AboutDialog::showFreeMemory() {
  const std::optional<int> percent = ReadFreeMemoryPercent();
  // Only the %1 is replaced and the last percent sign stays, so 67 gives "67%". A reading of 0 is
  // still a reading and shows as "0%".
  freeMemoryValue_->setText(percent ? tr("%1%").arg(*percent) : noFigure());
  freeMemoryValue_->adjustSize();
  placeFreeMemoryValue();
}

void AboutDialog::opened() {
  if (picture_->pixmap().isNull()) picture_->setPixmap(QPixmap::fromImage(ProgramPicture()));
  // Only the memory reading runs inside Guarded(); the picture is set before it and outside it.
  Guarded([this] { showFreeMemory(); });
}

}  // namespace orvanta
