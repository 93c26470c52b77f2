/*
 * Builds the roster properties dialog's widgets and layouts. buildWidgets calls one builder per
 * area. Each builder creates its widgets, stores the ones the dialog's other methods use in member
 * pointers, wires their signals, and returns a layout or box for buildWidgets to place. Because
 * the members are assigned inside the builders, buildWidgets must run before any code reads them.
 * Within each builder, a connect comes only after the widget it uses exists. The faction and field
 * guide boxes share buildChooserBox, which hands its widgets back through reference parameters.
 */
#include "shell/PictureRow.h"
#include "shell/RosterPropertiesDialog.h"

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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

// The layout of the roster properties dialog, a function per box.

namespace {

// The TV entries in the editable combo: the word custom first, then fourteen values from 350 to
// 3000.
const QStringList tvChoices{QStringLiteral("custom"), QStringLiteral("350"),  QStringLiteral("500"),
                            QStringLiteral("750"),    QStringLiteral("800"),  QStringLiteral("850"),
                            QStringLiteral("1000"),   QStringLiteral("1250"), QStringLiteral("1500"),
                            QStringLiteral("1750"),   QStringLiteral("2000"), QStringLiteral("2250"),
                            QStringLiteral("2500"),   QStringLiteral("2750"), QStringLiteral("3000")};
// Side of the square picture of the chosen entry, in pixels; the box keeps this size whatever
// image it shows.
constexpr int pictureBoxSize = 78;

// A framed, sunken square filled with the Base colour, so the area still reads as an empty field
// before any picture is set.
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

// A bold label that treats its text as plain text, so a name containing < or & shows as written
// instead of being read as markup.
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

} // namespace

// Builds every area and places it in two columns above the buttons. Each builder assigns the
// members it creates, so this must run before anything reads them.
void RosterPropertiesDialog::buildWidgets()
{
    // Left: what the roster is (name, limits, rule set, faction, field guide); right: what it adds.
    auto* left = new QVBoxLayout;
    left->addLayout(buildRosterForm());
    left->addSpacing(6);
    left->addWidget(buildFactionBox());
    left->addWidget(buildFieldGuideBox());
    // The stretch keeps the boxes at the top when the column is taller than its contents.
    left->addStretch();

    auto* right = new QVBoxLayout;
    // Spare height is shared 2 to 3 between the extensions list and the notes. The options box
    // gets none and keeps its preferred height.
    right->addLayout(buildExtensionsBox(), 2);
    right->addLayout(buildNotesBox(), 3);
    right->addWidget(buildRosterOptionsBox());

    auto* columns = new QGridLayout;
    columns->setHorizontalSpacing(16);
    columns->addLayout(left, 0, 0);
    columns->addLayout(right, 0, 1);
    // Spare width is shared 3 to 2: of 100 extra pixels the left column gets 60 and the right 40.
    columns->setColumnStretch(0, 3);
    columns->setColumnStretch(1, 2);
    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives all spare height to the columns, so the buttons row stays at its own height.
    layout->addLayout(columns, 1);
    layout->addWidget(buildButtons());

    // Only the starting size; the layout sets no size constraint, so the user can still resize the
    // dialog.
    resize(820, 560);
}

QLayout* RosterPropertiesDialog::buildRosterForm()
{
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));

    // An editable combo: the field takes a typed value or one picked from tvChoices. Its maximum
    // length is the larger of tvLimitDigits() and the six letters of custom, so custom always
    // fits. With a 4-digit limit, for example, the field still accepts 6 characters.
    tvCombo = new QComboBox(this);
    tvCombo->setObjectName(QStringLiteral("tvCombo"));
    tvCombo->setEditable(true);
    // Typed values stay in the field without being added to the list. With no completer, typing 1
    // is not completed to 1000.
    tvCombo->setInsertPolicy(QComboBox::NoInsert);
    tvCombo->setCompleter(nullptr);
    tvCombo->addItems(tvChoices);
    // Shows all 15 entries at once, with no scroll bar.
    tvCombo->setMaxVisibleItems(static_cast<int>(tvChoices.size()));
    tvCombo->setCurrentText(QStringLiteral("750"));
    // The field holds a number or the list's "custom".
    tvCombo->lineEdit()->setMaxLength(std::max(tvLimitDigits(), int(tvChoices.front().size())));

    plCombo = new QComboBox(this);
    plCombo->setObjectName(QStringLiteral("plCombo"));
    // The size hints allow for at least three characters, even while the list is empty.
    plCombo->setMinimumContentsLength(3);

    rulesetCombo = new QComboBox(this);
    rulesetCombo->setObjectName(QStringLiteral("rulesetCombo"));
    rulesetCombo->setMaxVisibleItems(10);
    rulesetCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // activated fires only when the user picks an item, not when code sets the index, so filling
    // or setting the combo does not run selectRuleset.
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
    // The TV combo takes all spare width in the row; the PL label and combo keep their own size.
    limits->addWidget(tvCombo, 1);
    limits->setSpacing(8);
    limits->addSpacing(12);
    limits->addWidget(plLabel);
    limits->addWidget(plCombo);
    // The TV label is the form row's label; the PL label sits inside the row, next to its combo.
    form->addRow(tvLabel, limits);
    form->addRow(tr("Ruleset"), rulesetCombo);
    return form;
}

// The combo and picture row are assigned by buildChooserBox, so they can be connected only after
// it returns. A picture click is taken as choosing the combo item with the same index.
QGroupBox* RosterPropertiesDialog::buildFactionBox()
{
    QGroupBox* box = buildChooserBox(tr("League"), QStringLiteral("faction"), factionName, factionPictures,
                                     factionCombo, factionImage);
    connect(factionCombo, &QComboBox::activated, this, &RosterPropertiesDialog::selectFaction);
    connect(factionPictures, &PictureRow::chosen, this, [this](int index) {
        // Clicks are ignored while the combo is disabled or when the index is outside its items,
        // such as -1, or 5 with 5 items. setCurrentIndex does not emit activated, so selectFaction
        // is called here directly.
        if (factionCombo->isEnabled() && index >= 0 && index < factionCombo->count()) {
            factionCombo->setCurrentIndex(index);
            selectFaction(index);
        }
    });
    // Hovering a picture names it; leaving the row keeps the name last hovered.
    connect(factionPictures, &PictureRow::hovered, this, [this](int index) {
        // Uses the same guard as clicks, but only the name line changes, not the choice.
        if (factionCombo->isEnabled() && index >= 0 && index < factionCombo->count())
            factionName->setText(factionCombo->itemText(index));
    });
    return box;
}

// Wired the same way as the faction box, for the Army chooser and selectFieldGuide.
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
    // Every reference parameter is assigned in this method, so the caller's member pointers are
    // set once it returns. Object names join the prefix and a role; the faction box, for example,
    // gets factionName, factionPictures, factionCombo and factionImage.
    auto* box = new QGroupBox(title, this);
    nameLabel = makeNameLabel(prefix + QStringLiteral("Name"), box);
    pictures = new PictureRow(box);
    pictures->setObjectName(prefix + QStringLiteral("Pictures"));
    combo = new QComboBox(box);
    combo->setObjectName(prefix + QStringLiteral("Combo"));
    combo->setMaxVisibleItems(10);
    // The width comes from the 18-character minimum plus an icon, not from the longest item, so a
    // long name does not widen the box.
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
    // The picture stays top right at its fixed size, and the column takes the remaining width.
    layout->addWidget(image, 0, Qt::AlignTop);
    // Keeps the column at the top when the picture makes the box taller than the column.
    layout->setAlignment(column, Qt::AlignTop);
    return box;
}

QLayout* RosterPropertiesDialog::buildExtensionsBox()
{
    extensionList = new QListWidget(this);
    extensionList->setObjectName(QStringLiteral("extensionList"));
    extensionList->setSelectionMode(QAbstractItemView::SingleSelection);
    // itemChanged fires on any change to an item's data, including its check state, so every
    // toggle runs updateExtensions.
    connect(extensionList, &QListWidget::itemChanged, this, [this] { updateExtensions(); });
    // Moving the current item runs showExtensionInfo, which Qt passes null when no item is
    // current.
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
    // With the scroll bar always present, the text width does not change once the notes grow past
    // the view.
    notesEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Keeps at least 280 pixels of width for the right column.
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
    // Creates the box with an empty vertical layout and an exclusive button group, both kept in
    // members. Buttons added to the group allow only one to be checked at a time.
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
    // As the default button, OK is triggered by Enter in a field. The box's accepted and rejected
    // signals go to the dialog's accept and reject.
    okButton->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &RosterPropertiesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RosterPropertiesDialog::reject);
    return buttons;
}
