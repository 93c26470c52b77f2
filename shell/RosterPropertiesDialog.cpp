#include "shell/RosterPropertiesDialog.h"

#include "data/DataEntry.h"
#include "data/VHXMLTranslator.h"
#include "files/VHRosterBounds.h"
#include "model/FieldGuide.h"
#include "roster/ExcludedExtensions.h"
#include "shell/GameData.h"
#include "shell/PictureRow.h"
#include "shell/Prompts.h"
#include "views/MnemonicText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

const QStringList tvChoices{QStringLiteral("custom"), QStringLiteral("350"),  QStringLiteral("500"),
                            QStringLiteral("750"),    QStringLiteral("800"),  QStringLiteral("850"),
                            QStringLiteral("1000"),   QStringLiteral("1250"), QStringLiteral("1500"),
                            QStringLiteral("1750"),   QStringLiteral("2000"), QStringLiteral("2250"),
                            QStringLiteral("2500"),   QStringLiteral("2750"), QStringLiteral("3000")};
constexpr int pictureBoxSize = 78;

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}
std::string toStd(const QString& text)
{
    return text.toStdString();
}

QLabel* makePictureBox(const QString& objectName, QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setObjectName(objectName);
    box->setFixedSize(pictureBoxSize, pictureBoxSize);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Sunken);
    box->setBackgroundRole(QPalette::Base);
    box->setAutoFillBackground(true);
    return box;
}

void showPicture(QLabel* box, const QString& path)
{
    const QPixmap picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (picture.isNull()) {
        box->clear();
        return;
    }
    const int inner = pictureBoxSize - 2 * box->frameWidth();
    box->setPixmap(picture.scaled(inner, inner, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel* makeNameLabel(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The picture file in the general picture folder; none without a folder or a file.
QString picturePath(const QString& folder, const std::string& file)
{
    return folder.isEmpty() || file.empty() ? QString() : folder + fromStd(file);
}

} // namespace

RosterPropertiesDialog::RosterPropertiesDialog(GameData& data, QWidget* parent)
    : QDialog(parent), gameData(data)
{
    setObjectName(QStringLiteral("RosterPropertiesDialog"));
    setWindowTitle(tr("Roster Properties"));
    buildWidgets();
}

RosterPropertiesDialog::~RosterPropertiesDialog() = default;

// --- Layout ---

void RosterPropertiesDialog::buildWidgets()
{
    // Left: what the roster is (name, limits, rule set, faction, field guide); right: what it adds.
    auto* left = new QVBoxLayout;
    left->addLayout(buildRosterForm());
    left->addSpacing(6);
    left->addWidget(buildFactionBox());
    left->addWidget(buildFieldGuideBox());
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addLayout(buildExtensionsBox(), 2);
    right->addLayout(buildNotesBox(), 3);
    right->addWidget(buildRosterOptionsBox());

    auto* columns = new QGridLayout;
    columns->setHorizontalSpacing(16);
    columns->addLayout(left, 0, 0);
    columns->addLayout(right, 0, 1);
    columns->setColumnStretch(0, 3);
    columns->setColumnStretch(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buildButtons());

    resize(820, 560);
}

QLayout* RosterPropertiesDialog::buildRosterForm()
{
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));

    tvCombo = new QComboBox(this);
    tvCombo->setObjectName(QStringLiteral("tvCombo"));
    tvCombo->setEditable(true);
    tvCombo->setInsertPolicy(QComboBox::NoInsert);
    tvCombo->setCompleter(nullptr);
    tvCombo->addItems(tvChoices);
    tvCombo->setMaxVisibleItems(static_cast<int>(tvChoices.size()));
    tvCombo->setCurrentText(QStringLiteral("750"));

    plCombo = new QComboBox(this);
    plCombo->setObjectName(QStringLiteral("plCombo"));
    plCombo->setMinimumContentsLength(3);

    rulesetCombo = new QComboBox(this);
    rulesetCombo->setObjectName(QStringLiteral("rulesetCombo"));
    rulesetCombo->setMaxVisibleItems(10);
    rulesetCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(rulesetCombo, &QComboBox::activated, this, &RosterPropertiesDialog::selectRuleset);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(8);
    form->addRow(tr("Roster Name"), nameEdit);
    auto* limits = new QHBoxLayout;
    auto* tvLabel = new QLabel(tr("TV"), this);
    tvLabel->setBuddy(tvCombo);
    auto* plLabel = new QLabel(tr("PL"), this);
    plLabel->setBuddy(plCombo);
    limits->addWidget(tvCombo, 1);
    limits->setSpacing(8);
    limits->addSpacing(12);
    limits->addWidget(plLabel);
    limits->addWidget(plCombo);
    form->addRow(tvLabel, limits);
    form->addRow(tr("Ruleset"), rulesetCombo);
    return form;
}

QGroupBox* RosterPropertiesDialog::buildFactionBox()
{
    QGroupBox* box = buildChooserBox(tr("League"), QStringLiteral("faction"), factionName, factionPictures,
                                     factionCombo, factionImage);
    connect(factionCombo, &QComboBox::activated, this, &RosterPropertiesDialog::selectFaction);
    connect(factionPictures, &PictureRow::chosen, this, [this](int index) {
        if (factionCombo->isEnabled() && index >= 0 && index < factionCombo->count()) {
            factionCombo->setCurrentIndex(index);
            selectFaction(index);
        }
    });
    // Hovering a picture names it; leaving the row keeps the name last hovered.
    connect(factionPictures, &PictureRow::hovered, this, [this](int index) {
        if (factionCombo->isEnabled() && index >= 0 && index < factionCombo->count())
            factionName->setText(factionCombo->itemText(index));
    });
    return box;
}

QGroupBox* RosterPropertiesDialog::buildFieldGuideBox()
{
    QGroupBox* box = buildChooserBox(tr("Army"), QStringLiteral("fieldGuide"), fieldGuideName,
                                     fieldGuidePictures, fieldGuideCombo, fieldGuideImage);
    connect(fieldGuideCombo, &QComboBox::activated, this, &RosterPropertiesDialog::selectFieldGuide);
    connect(fieldGuidePictures, &PictureRow::chosen, this, [this](int index) {
        if (fieldGuideCombo->isEnabled() && index >= 0 && index < fieldGuideCombo->count()) {
            fieldGuideCombo->setCurrentIndex(index);
            selectFieldGuide(index);
        }
    });
    connect(fieldGuidePictures, &PictureRow::hovered, this, [this](int index) {
        if (fieldGuideCombo->isEnabled() && index >= 0 && index < fieldGuideCombo->count())
            fieldGuideName->setText(fieldGuideCombo->itemText(index));
    });
    return box;
}

// The faction ("League") and field guide ("Army") each get a name line, a list, a row of pictures and
// the picture of the entry chosen.
QGroupBox* RosterPropertiesDialog::buildChooserBox(const QString& title, const QString& prefix,
                                                   QLabel*& nameLabel, PictureRow*& pictures,
                                                   QComboBox*& combo, QLabel*& image)
{
    auto* box = new QGroupBox(title, this);
    nameLabel = makeNameLabel(prefix + QStringLiteral("Name"), box);
    pictures = new PictureRow(box);
    pictures->setObjectName(prefix + QStringLiteral("Pictures"));
    combo = new QComboBox(box);
    combo->setObjectName(prefix + QStringLiteral("Combo"));
    combo->setMaxVisibleItems(10);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(18);
    image = makePictureBox(prefix + QStringLiteral("Image"), box);

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(nameLabel);
    column->addWidget(combo);
    column->addWidget(pictures);
    auto* layout = new QHBoxLayout(box);
    layout->addLayout(column, 1);
    layout->addWidget(image, 0, Qt::AlignTop);
    layout->setAlignment(column, Qt::AlignTop);
    return box;
}

QLayout* RosterPropertiesDialog::buildExtensionsBox()
{
    extensionList = new QListWidget(this);
    extensionList->setObjectName(QStringLiteral("extensionList"));
    extensionList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(extensionList, &QListWidget::itemChanged, this, [this] { updateExtensions(); });
    connect(extensionList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* current) { showExtensionInfo(current); });

    auto* label = new QLabel(tr("Extensions"), this);
    label->setBuddy(extensionList);
    auto* box = new QVBoxLayout;
    box->addWidget(label);
    box->addWidget(extensionList, 1);
    return box;
}

QLayout* RosterPropertiesDialog::buildNotesBox()
{
    notesEdit = new QPlainTextEdit(this);
    notesEdit->setObjectName(QStringLiteral("notesEdit"));
    notesEdit->setReadOnly(true);
    notesEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notesEdit->setMinimumWidth(280);

    auto* label = new QLabel(tr("Notes"), this);
    label->setBuddy(notesEdit);
    auto* box = new QVBoxLayout;
    box->addWidget(label);
    box->addWidget(notesEdit, 1);
    return box;
}

QGroupBox* RosterPropertiesDialog::buildRosterOptionsBox()
{
    rosterOptionsBox = new QGroupBox(tr("Roster options"), this);
    rosterOptionsBox->setObjectName(QStringLiteral("rosterOptions"));
    rosterOptionsLayout = new QVBoxLayout(rosterOptionsBox);
    rosterOptionButtons = new QButtonGroup(rosterOptionsBox);
    rosterOptionButtons->setExclusive(true);
    return rosterOptionsBox;
}

QDialogButtonBox* RosterPropertiesDialog::buildButtons()
{
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttons"));
    QPushButton* okButton = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &RosterPropertiesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RosterPropertiesDialog::reject);
    return buttons;
}

// --- Filling ---

std::string RosterPropertiesDialog::selectedRuleset() const
{
    return rulesetCombo->currentIndex() < 0 ? std::string() : toStd(rulesetCombo->currentText());
}

void RosterPropertiesDialog::prepare(const RosterSetup& setup, Mode mode)
{
    prepare(setup, mode, FieldGuide());
}

void RosterPropertiesDialog::prepare(const RosterSetup& setup, Mode mode, const FieldGuide& fieldGuide)
{
    // The selections of the last call are where a new roster starts.
    const int lastRuleset = prepared ? rulesetCombo->currentIndex() : -1;
    const int lastFaction = prepared ? factionCombo->currentIndex() : -1;
    const int lastFieldGuide = prepared ? fieldGuideCombo->currentIndex() : -1;

    const bool newRoster = mode == Mode::NewRoster;
    preparedSetup = setup;
    currentMode = mode;
    prepared = true;
    chosen.reset();
    ownFaction = newRoster ? std::string() : fieldGuide.faction;
    ownFieldGuideName = newRoster ? std::string() : fieldGuide.name;
    ownLevels = newRoster ? std::vector<int>() : fieldGuide.GetPLs();
    ownTags = newRoster ? std::vector<VHTag>() : fieldGuide.tags;

    auto pick = [newRoster](QComboBox* combo, int remembered, const std::string& text) {
        int index = newRoster ? remembered : combo->findText(fromStd(text), Qt::MatchFixedString);
        if (index < 0 || index >= combo->count())
            index = combo->count() > 0 ? 0 : -1;
        combo->setCurrentIndex(index);
        return index;
    };

    {
        const QSignalBlocker blocker(rulesetCombo);
        rulesetCombo->clear();
        for (const std::string& name : gameData.reader().GetRulesetNames())
            rulesetCombo->addItem(fromStd(name));
    }
    const int rulesetIndex = pick(rulesetCombo, lastRuleset, setup.ruleset);
    // An edited roster whose rule set the data no longer holds keeps its extensions: the list would
    // show another rule set's.
    const bool rulesetShown =
        newRoster || (rulesetIndex >= 0 &&
                      rulesetCombo->currentText().compare(fromStd(setup.ruleset), Qt::CaseInsensitive) == 0);
    selectRuleset(rulesetIndex);
    selectFaction(pick(factionCombo, lastFaction, ownFaction));
    // An edited roster's field guide is found by its code, which names it uniquely, else by its name.
    const auto byCode = std::find_if(fieldGuides.begin(), fieldGuides.end(), [&setup](const Entry& entry) {
        return entry.code == fromStd(setup.fieldGuideCode);
    });
    if (!newRoster && byCode != fieldGuides.end()) {
        fieldGuideCombo->setCurrentIndex(static_cast<int>(byCode - fieldGuides.begin()));
        selectFieldGuide(fieldGuideCombo->currentIndex());
    } else {
        selectFieldGuide(pick(fieldGuideCombo, lastFieldGuide, ownFieldGuideName));
    }

    nameEdit->setText(fromStd(setup.name));
    tvCombo->setCurrentText(QString::number(setup.tvLimit));
    plCombo->setCurrentIndex(plCombo->findText(QString::number(setup.pl)));

    for (QWidget* chooser : std::initializer_list<QWidget*>{rulesetCombo, factionCombo, fieldGuideCombo,
                                                            factionPictures, fieldGuidePictures})
        chooser->setEnabled(newRoster);
    factionPictures->setVisible(newRoster);
    fieldGuidePictures->setVisible(newRoster);
    extensionList->setEnabled(rulesetShown);

    setWindowTitle(newRoster ? tr("New roster") : tr("Roster properties"));
    nameEdit->setFocus();
    nameEdit->selectAll();
}

void RosterPropertiesDialog::selectRuleset(int index)
{
    Q_UNUSED(index);
    const std::string ruleset = selectedRuleset();
    fillFactions();

    // A new roster starts with the extensions the rule set selects by default. An edited one shows its
    // own as it holds them, also two that exclude each other, so that OK without a change keeps them;
    // the exclusions apply again once the player ticks or unticks one.
    if (currentMode == Mode::EditRoster) {
        fillExtensions(ruleset, preparedSetup.extensions);
    } else {
        std::set<std::string> ticked;
        for (const Extension& extension : gameData.reader().GetExtensions(ruleset))
            if (extension.selected)
                ticked.insert(extension.name);
        fillExtensions(ruleset, ticked);
        updateExtensions();
    }
    notesEdit->setPlainText(fromStd(gameData.reader().GetRulesetInfo(ruleset)));

    factionCombo->setCurrentIndex(factionCombo->count() > 0 ? 0 : -1);
    selectFaction(factionCombo->currentIndex());
}

void RosterPropertiesDialog::fillFactions()
{
    const QString folder = gameData.generalPictureFolder();
    factions.clear();
    QStringList captions;
    std::vector<QString> paths;
    for (const DataEntry& faction : gameData.reader().GetFactionEntries(selectedRuleset())) {
        Entry entry{fromStd(faction.name), QString(), picturePath(folder, faction.picture)};
        captions << entry.name;
        paths.push_back(entry.picturePath);
        factions.push_back(std::move(entry));
    }
    const QSignalBlocker blocker(factionCombo);
    factionCombo->clear();
    factionCombo->addItems(captions);
    factionPictures->setPictures(paths, captions);
}

void RosterPropertiesDialog::selectFaction(int index)
{
    const bool valid = index >= 0 && static_cast<std::size_t>(index) < factions.size();
    factionName->setText(valid ? factions[static_cast<std::size_t>(index)].name : QString());
    showPicture(factionImage, valid ? factions[static_cast<std::size_t>(index)].picturePath : QString());
    factionPictures->markCurrent(index);

    fieldGuides.clear();
    QStringList captions;
    std::vector<QString> paths;
    if (valid) {
        const QString folder = gameData.generalPictureFolder();
        for (const DataEntry& fieldGuide : gameData.reader().GetFieldGuideEntries(
                 selectedRuleset(), toStd(factions[static_cast<std::size_t>(index)].name))) {
            Entry entry{fromStd(fieldGuide.name), fromStd(fieldGuide.code),
                        picturePath(folder, fieldGuide.picture)};
            captions << entry.name;
            paths.push_back(entry.picturePath);
            fieldGuides.push_back(std::move(entry));
        }
    }
    {
        const QSignalBlocker blocker(fieldGuideCombo);
        fieldGuideCombo->clear();
        fieldGuideCombo->addItems(captions);
        fieldGuideCombo->setCurrentIndex(captions.isEmpty() ? -1 : 0);
    }
    fieldGuidePictures->setPictures(paths, captions);
    selectFieldGuide(fieldGuideCombo->currentIndex());
}

void RosterPropertiesDialog::selectFieldGuide(int index)
{
    const QString previousLevel = plCombo->currentText();
    const bool valid = index >= 0 && static_cast<std::size_t>(index) < fieldGuides.size();
    const Entry* entry = valid ? &fieldGuides[static_cast<std::size_t>(index)] : nullptr;
    fieldGuideName->setText(entry ? entry->name : QString());
    showPicture(fieldGuideImage, entry ? entry->picturePath : QString());
    fieldGuidePictures->markCurrent(index);

    std::vector<int> offered;
    std::vector<VHTag> tags;
    if (currentMode == Mode::EditRoster) {
        // The roster keeps its field guide: its levels and options are those of its own copy, also when
        // the data set no longer holds that field guide.
        offered = ownLevels;
        tags = ownTags;
    } else if (entry) {
        const std::string ruleset = selectedRuleset();
        const std::string faction =
            factionCombo->currentIndex() >= 0 ? toStd(factionCombo->currentText()) : std::string();
        offered = gameData.reader().GetFieldGuidePLs(ruleset, faction, toStd(entry->code));
        std::string note;
        gameData.reader().GetFieldGuideDetails(ruleset, faction, toStd(entry->code), note, tags);
    }
    fillPriorityLevels(offered, previousLevel);
    fillRosterOptions(tags);
}

void RosterPropertiesDialog::fillPriorityLevels(const std::vector<int>& offered, const QString& previous)
{
    plCombo->clear();
    for (const int level : offered)
        plCombo->addItem(QString::number(level));
    const int kept = plCombo->findText(previous);
    plCombo->setCurrentIndex(kept >= 0 ? kept : (plCombo->count() > 0 ? 0 : -1));
}

void RosterPropertiesDialog::fillRosterOptions(const std::vector<VHTag>& tags)
{
    rosterOptionTags = tags;
    for (QAbstractButton* button : rosterOptionButtons->buttons()) {
        rosterOptionButtons->removeButton(button);
        delete button;
    }
    while (QLayoutItem* item = rosterOptionsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }

    // A new roster starts on the first option; an edited one shows the option it holds, none when it
    // holds none, so that OK without a change adds none.
    int selected = (tags.empty() || currentMode == Mode::EditRoster) ? -1 : 0;
    for (std::size_t index = 0; index < tags.size(); ++index) {
        auto* button = new QRadioButton(escapeMnemonic(fromStd(tags[index].value)), rosterOptionsBox);
        button->setObjectName(QStringLiteral("rosterOption%1").arg(index));
        rosterOptionButtons->addButton(button, static_cast<int>(index));
        rosterOptionsLayout->addWidget(button);
        if (!preparedSetup.rosterOption.empty() && tags[index].name == preparedSetup.rosterOption)
            selected = static_cast<int>(index);
    }
    if (tags.empty()) {
        auto* none = new QLabel(tr("This army has no roster options."), rosterOptionsBox);
        none->setEnabled(false);
        rosterOptionsLayout->addWidget(none);
    }
    if (selected >= 0)
        rosterOptionButtons->button(selected)->setChecked(true);
    rosterOptionsBox->setEnabled(!tags.empty());
}

void RosterPropertiesDialog::fillExtensions(const std::string& ruleset, const std::set<std::string>& ticked)
{
    extensions = gameData.reader().GetExtensions(ruleset);
    const QSignalBlocker blocker(extensionList);
    extensionList->clear();
    for (const Extension& extension : extensions) {
        auto* item = new QListWidgetItem(fromStd(extension.name), extensionList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked.count(extension.name) > 0 ? Qt::Checked : Qt::Unchecked);
    }
}

void RosterPropertiesDialog::updateExtensions()
{
    const QSignalBlocker blocker(extensionList);
    std::vector<bool> ticked;
    for (int index = 0; index < extensionList->count(); ++index)
        ticked.push_back(extensionList->item(index)->checkState() == Qt::Checked);
    const std::vector<bool> excluded = ExcludedExtensions(extensions, ticked);
    for (int index = 0; index < extensionList->count() && static_cast<std::size_t>(index) < excluded.size();
         ++index) {
        QListWidgetItem* item = extensionList->item(index);
        const bool ruledOut = excluded[static_cast<std::size_t>(index)];
        if (ruledOut)
            item->setCheckState(Qt::Unchecked);
        item->setFlags(ruledOut ? item->flags() & ~Qt::ItemIsEnabled : item->flags() | Qt::ItemIsEnabled);
    }
}

void RosterPropertiesDialog::showExtensionInfo(QListWidgetItem* item)
{
    if (!item)
        return;
    notesEdit->setPlainText(
        fromStd(gameData.reader().GetExtensionFileInfo(selectedRuleset(), toStd(item->text()))));
}

std::set<std::string> RosterPropertiesDialog::tickedExtensions() const
{
    std::set<std::string> ticked;
    for (int index = 0; index < extensionList->count(); ++index)
        if (extensionList->item(index)->checkState() == Qt::Checked)
            ticked.insert(toStd(extensionList->item(index)->text()));
    return ticked;
}

// --- OK ---

std::optional<int> RosterPropertiesDialog::enteredTVLimit()
{
    QString text = tvCombo->currentText().trimmed();
    if (text.compare(tvChoices.front(), Qt::CaseInsensitive) == 0) {
        const std::optional<QString> answer =
            prompts().inputText(tr("Enter TV"), tr("Please enter TV"), QStringLiteral("750"));
        if (!answer)
            return preparedSetup.tvLimit;
        text = answer->trimmed();
    }
    bool ok = false;
    const int limit = text.toInt(&ok);
    // Roster files and links hold no larger limit: a roster past it would open at another limit and
    // could not be shared as a link.
    if (!ok || limit < 1 || limit > VHRosterBounds::kMaxTVLimit) {
        prompts().information(tr("The TV limit must be a whole number from 1 to %1, not \"%2\".")
                                  .arg(QString::number(VHRosterBounds::kMaxTVLimit), text));
        tvCombo->setFocus();
        return std::nullopt;
    }
    return limit;
}

std::optional<RosterSetup> RosterPropertiesDialog::enteredSetup()
{
    const int fieldGuideIndex = fieldGuideCombo->currentIndex();
    const bool newRoster = currentMode == Mode::NewRoster;
    if (newRoster &&
        (fieldGuideIndex < 0 || static_cast<std::size_t>(fieldGuideIndex) >= fieldGuides.size())) {
        prompts().information(tr("Please choose an army."));
        return std::nullopt;
    }
    const std::optional<int> tvLimit = enteredTVLimit();
    if (!tvLimit)
        return std::nullopt;
    bool levelOk = false;
    const int level = plCombo->currentIndex() >= 0 ? plCombo->currentText().toInt(&levelOk) : 0;
    if (!levelOk) {
        prompts().information(tr("Please choose a PL that the army offers."));
        plCombo->setFocus();
        return std::nullopt;
    }

    // An edited roster keeps its army, whatever the disabled lists show.
    RosterSetup setup = preparedSetup;
    if (newRoster) {
        setup.ruleset = selectedRuleset();
        setup.fieldGuideCode = toStd(fieldGuides[static_cast<std::size_t>(fieldGuideIndex)].code);
    }
    setup.name = toStd(nameEdit->text());
    setup.tvLimit = *tvLimit;
    setup.pl = level;
    if (extensionList->isEnabled())
        setup.extensions = tickedExtensions();
    const int option = rosterOptionsBox->isEnabled() ? rosterOptionButtons->checkedId() : -1;
    setup.rosterOption = option >= 0 && static_cast<std::size_t>(option) < rosterOptionTags.size()
                             ? rosterOptionTags[static_cast<std::size_t>(option)].name
                             : std::string();
    return setup;
}

void RosterPropertiesDialog::accept()
{
    if (!prepared)
        return;
    std::optional<RosterSetup> setup;
    bool committed = false;
    try {
        setup = enteredSetup();
        committed = setup && (!commit || commit(*setup));
    } catch (const std::exception& error) {
        prompts().information(
            tr("The roster could not be set up: %1").arg(QString::fromLocal8Bit(error.what())));
    }
    if (!committed)
        return;
    chosen = std::move(setup);
    QDialog::accept();
}

std::optional<RosterSetup> RosterPropertiesDialog::execute(const RosterSetup& setup, Mode mode,
                                                           const FieldGuide& fieldGuide,
                                                           const Commit& commitSetup)
{
    prepare(setup, mode, fieldGuide);
    commit = commitSetup;
    const int result = exec();
    commit = nullptr;
    return result == QDialog::Accepted ? chosen : std::nullopt;
}
