#pragma once

#include "document/RosterDocument.h"
#include "views/OptionsPanel.h"
#include "views/RosterGrid.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QTableView>
#include <QWidget>

// The roster grid with the options panel at its right in one window, both showing a document, as the
// main window places them.
class EditingViews : public QWidget {
public:
    EditingViews()
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(grid, 1);
        layout->addWidget(panel);
    }

    void setDocument(RosterDocument* document)
    {
        grid->setDocument(document);
        panel->setDocument(document);
    }

    // Highlights the model row as a click on it does; -1 takes the highlight away.
    void selectRow(int row)
    {
        QTableView* view = grid->view();
        if (row < 0)
            view->clearSelection();
        else
            view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    }

    RosterGrid* grid = new RosterGrid;
    OptionsPanel* panel = new OptionsPanel;
};
