#pragma once

#include "data/VHImageFolders.h"
#include "model/FieldGuide.h"
#include "model/GroupDef.h"

#include <QColor>
#include <QWidget>
#include <string>
#include <vector>

class CategoryButtonList;
class QAction;
class QLabel;
class QTabBar;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class RosterDocument;

// The field guide's group definitions in two views, a tree by type and sub-group ("Tree view") and
// category headers with a button per definition ("Flat view"), with a preview of the definition last
// chosen. A second click on the previewed entry (a double click in the tree) asks for a group of it.
class GroupDefBrowser : public QWidget {
    Q_OBJECT
public:
    // Item data roles of the tree's items: what an item is and which definition or type it stands for.
    enum ItemRole { KindRole = Qt::UserRole + 1, IndexRole };
    enum ItemKind { CategoryItem = 0, SubGroupItem = 1, DefinitionItem = 2 };

    explicit GroupDefBrowser(QWidget* parent = nullptr);

    // Shows the document's field guide (nullptr empties both views). The browser follows the document's
    // field guide and PL from then on, so handing it the document it shows changes nothing.
    void setDocument(RosterDocument* document);
    void setImageFolders(const VHImageFolders& folders);

    QTreeWidget* tree() const { return treeView; }
    CategoryButtonList* flatView() const { return buttons; }
    QTabBar* tabs() const { return tabBar; }
    const GroupDef& previewedDefinition() const { return preview; }
    QString previewTitle() const;
    QString previewText() const;

    // What a click on the definition at index of the shown field guide does: the first click previews
    // it, a click on the previewed definition asks for a group.
    void clickDefinition(int definitionIndex);
    // Previews the definition and asks for a group of it at once (a double click in the tree).
    void activateDefinition(int definitionIndex);

signals:
    void addGroupRequested(const GroupDef& definition);

private:
    // One category of both views: the group type it files, its header button list place and tree root.
    struct Category {
        int type = 0;
        std::string typeText;
        QTreeWidgetItem* treeItem = nullptr;
    };

    void rebuild();
    void recaption();
    void onFieldGuideChanged();
    void previewDefinition(int definitionIndex);
    void requestGroup(int definitionIndex);
    void addDefinition(int definitionIndex, const GroupDef& definition);
    // The category of the type in both views, made when there is none.
    int categoryFor(int type, const std::string& typeText);
    void onTreeClicked(QTreeWidgetItem* item);
    void onTreeDoubleClicked(QTreeWidgetItem* item);

    RosterDocument* currentDocument = nullptr;
    FieldGuide shownFieldGuide;
    int shownPL = 0;
    GroupDef preview;
    bool previewSet = false;
    std::vector<Category> categories;
    VHImageFolders imageFolders;
    QTabBar* tabBar = nullptr;
    QStackedWidget* pages = nullptr;
    QTreeWidget* treeView = nullptr;
    QAction* autoExpand = nullptr;
    CategoryButtonList* buttons = nullptr;
    QLabel* previewCaption = nullptr;
    QLabel* previewLabel = nullptr;
};
