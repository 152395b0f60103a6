#include "dialogs/help_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

#include "dialogs/bevel_panel.h"
#include "platform/qt/fonts.h"

namespace orvanta {
namespace {

QLabel* AddLine(QWidget* panel, int left, int top, const QString& text) {
  auto* label = new QLabel(text, panel);
  label->move(left, top);
  return label;
}

// The second item in the program's own English, one text for translators
// with a line break where each of the page's lines ends.
const char* const kTimeLeftItem = QT_TRANSLATE_NOOP("orvanta::HelpDialog",
                                                    "the amount of time you have left to\n"
                                                    "live based on the settings in the\n"
                                                    "Setup Screen (see File | Settings\n"
                                                    "menu).");

// The design's page: a line of 16 pixels, a blank line under the intro, the
// items 8 apart, the text 17 from the frame's foot, OK 9 below the frame and
// 8 above the box's foot.
constexpr int kLineHeight = 16;
constexpr int kItemGap = 8;
constexpr int kItemLeft = 32;
constexpr int kTextRight = 8;
constexpr int kPageFoot = 17;
constexpr int kOKGap = 9;
constexpr int kBoxFoot = 8;
constexpr int kPageHeight = 161;
constexpr int kBoxHeight = 213;

}  // namespace

HelpDialog::HelpDialog(const QString& productName, QWidget* parent)
    : ModalBox(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("helpDialog"));
  setWindowTitle(tr("%1 Help ...").arg(productName));
  setFixedSize(298, kBoxHeight);

  createPage();

  okButton_ = makeOKButton(111, 178);
  connect(okButton_, &QPushButton::clicked, this, &HelpDialog::accept);
}

void HelpDialog::createPage() {
  page_ = new BevelPanel(this);
  page_->setObjectName(QStringLiteral("page"));
  page_->setGeometry(8, 8, 281, kPageHeight);
  intro_ = AddLine(page_, 8, 24, tr("This program displays :"));
  bullets_[0] = AddLine(page_, 16, 56, tr("*"));
  items_[0] = AddLine(page_, kItemLeft, 56, tr("the current date / time, and,"));
  bullets_[1] = AddLine(page_, 16, 80, tr("*"));
  const QString timeLeft = tr(kTimeLeftItem);
  // The program's own English keeps the design's lines, each a label of its
  // own; a translation is a paragraph that wraps to the page, which grows.
  paragraphs_ = timeLeft != QLatin1String(kTimeLeftItem);
  if (paragraphs_) {
    items_[1] = AddLine(page_, kItemLeft, 80, QString(timeLeft).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return;
  }
  const QStringList lines = timeLeft.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QLabel* line = AddLine(page_, kItemLeft, 80 + kLineHeight * static_cast<int>(i), lines[i]);
    if (i == 0) items_[1] = line;
  }
}

void HelpDialog::layOutContents() {
  setFont(DesignFont(QStringLiteral("System"), 13));
  okButton_->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11, true));
  for (QLabel* line : page_->findChildren<QLabel*>()) line->adjustSize();
  if (paragraphs_) layOutParagraphs();
  mirrorPlaces({this, page_});
}

void HelpDialog::layOutParagraphs() {
  // Each text wraps at the page's right; what grows taller pushes what
  // follows down, and the page, OK and the box follow.
  const auto wrap = [this](QLabel* label, int top) {
    const int width = page_->width() - label->x() - kTextRight;
    label->setWordWrap(true);
    label->setFixedWidth(width);
    label->setFixedHeight(label->heightForWidth(width));
    label->move(label->x(), top);
    return top + label->height();
  };
  int top = wrap(intro_, intro_->y()) + kLineHeight;
  for (int i = 0; i < 2; ++i) {
    bullets_[i]->move(bullets_[i]->x(), top);
    top = wrap(items_[i], top) + kItemGap;
  }
  const int pageHeight = std::max(kPageHeight, top - kItemGap + kPageFoot);
  page_->resize(page_->width(), pageHeight);
  okButton_->move(okButton_->x(), page_->y() + pageHeight + kOKGap);
  setFixedSize(width(), std::max(kBoxHeight, okButton_->y() + okButton_->height() + kBoxFoot));
}

}  // namespace orvanta
