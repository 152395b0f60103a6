/*
 * Builds the widgets once, in the constructor, and leaves the data to setUp(), which has to run
 * before each showing: until the first call the location list is empty and no birth date is held.
 * From then on a changed combo box leads to updateAnswer(), which reads the three boxes back
 * through choice(), passes them to Suggest() with birth_ and the current time, and turns the
 * result into the label's text, the Use button's state and suggested_. An empty birth_ stands for
 * a date that did not parse, and an empty suggested_ for an answer without a number.
 */
#include "settings/life_table_dialog.h"

#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <variant>

#include "lifetable/life_table.h"
#include "platform/dates/date_text.h"
#include "platform/dates/date_time.h"
#include "platform/desktop/locale_territory.h"
#include "platform/errors.h"

namespace orvanta {

LifeTableDialog::LifeTableDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("lifeTableDialog"));
  setWindowTitle(tr("Life Expectancy from Life Tables"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  // The dialog keeps to its layout's size hint, so the user cannot resize it and it follows its
  // contents by itself.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The layout has to exist by now, as each of these three adds to it; their order is the order
  // from top to bottom.
  createChoices();
  createAnswer();
  createButtons();
}

void LifeTableDialog::createChoices() {
  auto* form = new QFormLayout;
  locationCombo_ = new QComboBox(this);
  locationCombo_->setObjectName(QStringLiteral("locationCombo"));
  locationCombo_->setAccessibleName(tr("Country or area"));
  // A closed list finds a name as it is typed; it holds some three hundred.
  locationCombo_->setMaxVisibleItems(20);
  locationCombo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  form->addRow(tr("&Country or area:"), locationCombo_);

  sexCombo_ = new QComboBox(this);
  sexCombo_->setObjectName(QStringLiteral("sexCombo"));
  sexCombo_->setAccessibleName(tr("Sex"));
  // The item's data, not its position, carries the meaning: setUp() finds an entry by it and
  // choice() casts it back to the enum, so entries may be reordered freely.
  sexCombo_->addItem(tr("Not stated (both sexes)"), static_cast<int>(Sex::Both));
  sexCombo_->addItem(tr("Female"), static_cast<int>(Sex::Female));
  sexCombo_->addItem(tr("Male"), static_cast<int>(Sex::Male));
  form->addRow(tr("&Sex:"), sexCombo_);

  basisCombo_ = new QComboBox(this);
  basisCombo_->setObjectName(QStringLiteral("basisCombo"));
  basisCombo_->setAccessibleName(tr("Death rates"));
  basisCombo_->addItem(tr("As projected for the years ahead (cohort)"), static_cast<int>(Basis::Cohort));
  basisCombo_->addItem(tr("Of the present period only (period)"), static_cast<int>(Basis::Period));
  form->addRow(tr("&Death rates:"), basisCombo_);
  static_cast<QVBoxLayout*>(layout())->addLayout(form);

  // Connected only after the fixed entries are in: the first item added to an empty combo box
  // changes its current index, and updateAnswer() would then run before createAnswer() has made
  // the label.
  for (QComboBox* combo : {locationCombo_, sexCombo_, basisCombo_})
    connect(combo, &QComboBox::currentIndexChanged, this, &LifeTableDialog::updateAnswer);
}

void LifeTableDialog::createAnswer() {
  answerLabel_ = new QLabel(this);
  answerLabel_->setObjectName(QStringLiteral("answerLabel"));
  answerLabel_->setWordWrap(true);
  // No name of its own: a screen reader reads the answer itself.
  answerLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Has to follow the interaction flags, since setting those resets the label's focus policy to
  // click only; the answer would then drop out of the Tab order.
  answerLabel_->setFocusPolicy(Qt::StrongFocus);
  // Room for three sentences whatever the choice, so that the dialog does
  // not jump as the answer changes.
  answerLabel_->setFixedWidth(answerLabel_->fontMetrics().averageCharWidth() * 60);
  answerLabel_->setMinimumHeight(answerLabel_->fontMetrics().lineSpacing() * 5);
  answerLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sourceLabel_ = new QLabel(tr("United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)"), this);
  sourceLabel_->setObjectName(QStringLiteral("sourceLabel"));
  sourceLabel_->setWordWrap(true);
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  layout->addWidget(answerLabel_);
  layout->addWidget(sourceLabel_);
}

void LifeTableDialog::createButtons() {
  auto* buttons = new QDialogButtonBox(this);
  useButton_ = buttons->addButton(tr("&Use %1").arg(75), QDialogButtonBox::AcceptRole);
  useButton_->setObjectName(QStringLiteral("useButton"));
  cancelButton_ = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  cancelButton_->setObjectName(QStringLiteral("cancelButton"));
  useButton_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout()->addWidget(buttons);
}

void LifeTableDialog::fillLocations() {
  locations_ = NamedLocations();
  std::vector<const NamedLocation*> sorted;
  // Pointers are sorted rather than the entries, so locations_ keeps its own order for
  // defaultLocation(). They stay valid because locations_ is not touched again here.
  for (const NamedLocation& location : locations_) sorted.push_back(&location);
  QCollator collator{QLocale()};
  std::sort(sorted.begin(), sorted.end(),
            [&](const NamedLocation* a, const NamedLocation* b) { return collator.compare(a->name, b->name) < 0; });
  // The UN groups some regions twice under one name (geographic and SDG
  // regions); their codes tell them apart.
  QHash<QString, int> uses;
  // Counted over the whole list before anything is added, so that the first of two equal names
  // gets its code as well as the second.
  for (const NamedLocation& location : locations_) ++uses[location.name];
  // The first item added selects itself; unblocked, that would compute an answer before setUp()
  // has read the new date.
  const QSignalBlocker blocker(locationCombo_);
  for (const NamedLocation* location : sorted)
    locationCombo_->addItem(uses.value(location->name) > 1
                                ? QStringLiteral("%1 (%2)").arg(location->name).arg(location->code)
                                : location->name,
                            location->code);
}

int LifeTableDialog::defaultLocation(const std::optional<LifeTableChoice>& lastChoice) const {
  if (lastChoice && lastChoice->location) return *lastChoice->location;
  // A territory that matches no entry's alpha2 falls through to the world, just as an undetermined
  // one does.
  if (const std::optional<std::string> territory = LocaleTerritory()) {
    const QString alpha2 = QString::fromStdString(*territory);
    for (const NamedLocation& location : locations_)
      if (location.alpha2 == alpha2) return location.code;
  }
  return kWorldCode;
}

void LifeTableDialog::setUp(const QString& dateOfBirthText, const std::optional<LifeTableChoice>& lastChoice) {
  if (locations_.empty()) fillLocations();
  dateOfBirthText_ = dateOfBirthText;
  // Cleared first, so that a text that fails to parse leaves no date behind from an earlier
  // opening. Only EConvertError is swallowed; another exception would reach the caller.
  birth_.reset();
  try {
    // Floor takes the day a fraction falls in, below zero too: 12345.75 gives 12345, and -0.25
    // gives -1 where a bare cast would give 0.
    birth_ = CivilFromOrdinal(static_cast<int32_t>(std::floor(ParseShortDate(dateOfBirthText.toStdString()))));
  } catch (const EConvertError&) {
  }
  const LifeTableChoice choice = lastChoice.value_or(LifeTableChoice{});
  {
    // Without the blockers each box would trigger an answer from a mix of new and old choices. The
    // single updateAnswer() after the block replaces them, and is needed even when no index moves,
    // as the date may have changed.
    const QSignalBlocker location(locationCombo_), sex(sexCombo_), basis(basisCombo_);
    // findData() returns -1 for a code the list does not hold; max() turns that into the first
    // entry, so a filled list is never left without a selection.
    locationCombo_->setCurrentIndex(std::max(0, locationCombo_->findData(defaultLocation(lastChoice))));
    sexCombo_->setCurrentIndex(sexCombo_->findData(static_cast<int>(choice.sex)));
    basisCombo_->setCurrentIndex(basisCombo_->findData(static_cast<int>(choice.basis)));
  }
  updateAnswer();
  locationCombo_->setFocus();
}

// The location is set in any case; with nothing selected its code would be 0, from the empty item
// data.
LifeTableChoice LifeTableDialog::choice() const {
  LifeTableChoice choice;
  choice.location = locationCombo_->currentData().toInt();
  choice.sex = static_cast<Sex>(sexCombo_->currentData().toInt());
  choice.basis = static_cast<Basis>(basisCombo_->currentData().toInt());
  return choice;
}

QString LifeTableDialog::answerText() const { return answerLabel_->text(); }

void LifeTableDialog::updateAnswer() {
  // Cleared before the cases are told apart, so that the paths giving no number need not do it and
  // Use ends up disabled for them.
  suggested_.reset();
  QString answer;
  if (!birth_) {
    answer =
        tr("The date of birth '%1' does not read as a date, so there is nothing to suggest.").arg(dateOfBirthText_);
  } else {
    const LifeTableChoice c = choice();
    const auto result = Suggest(c.location.value_or(kWorldCode), c.sex, *birth_, CurrentDateTime(), c.basis);
    if (const auto* refusal = std::get_if<LifeTableRefusal>(&result)) {
      answer = refusal->kind == LifeTableRefusalKind::BirthInFuture
                   ? tr("The date of birth is after today, so there is nothing to suggest.")
                   : tr("The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.");
    } else {
      const Suggestion& s = std::get<Suggestion>(result);
      const QLocale locale;
      const auto years = [&](double value) { return locale.toString(value, 'f', 1); };
      // Said as a person would: "die before 78" of 77.8, "live past 88" of 88.3.
      const auto whole = [&](double value) { return locale.toString(static_cast<int>(std::floor(value))); };
      // A value that is already whole stays as it is: 78.0 gives 78 here and in whole() alike.
      const auto before = [&](double value) { return locale.toString(static_cast<int>(std::ceil(value))); };
      // Rounds to nearest, halves upwards: 84.4 gives 84 and 84.5 gives 85. The clamp keeps the
      // number within the same limits as the settings dialog's number box, which therefore takes
      // it unchanged.
      suggested_ = std::clamp(static_cast<int32_t>(std::lround(s.ageAtDeath)), kMinLifeExpectancy, kMaxLifeExpectancy);
      // With an age of 40.6, 43.8 years remaining and 84.4 at death, the texts say 40, 43.8 and
      // 84.4, and the share lived is 100 * 40.6 / 84.4 = 48.1, shown as 48%.
      const QString sentences[] = {
          tr("At %1, people like you live on average %2 more years, to the age of %3.")
              .arg(whole(s.age), years(s.remaining), years(s.ageAtDeath)),
          tr("A quarter of them die before %1, half of them live past %2, and a quarter live past %3.")
              .arg(before(s.lowerQuartile), whole(s.median), whole(s.upperQuartile)),
          tr("You have lived %1% of that life.")
              .arg(locale.toString(static_cast<int>(std::lround(100 * s.age / s.ageAtDeath)))),
      };
      // A blank between sentences, except after a full-width stop.
      for (const QString& sentence : sentences) {
        if (!answer.isEmpty() && !answer.endsWith(QChar(0x3002))) answer += QLatin1Char(' ');
        answer += sentence;
      }
    }
  }
  answerLabel_->setText(answer);
  useButton_->setEnabled(suggested_.has_value());
  useButton_->setText(suggested_ ? tr("&Use %1").arg(*suggested_) : tr("&Use"));
  // Follows setText() because it derives from the new caption: "&Use 84" is announced as "Use 84".
  // text() returns a copy, so the button keeps its shortcut mark.
  useButton_->setAccessibleName(useButton_->text().remove(QLatin1Char('&')));
}

}  // namespace orvanta
