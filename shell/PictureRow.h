#pragma once

#include <QListWidget>
#include <QString>
#include <vector>

// A row of picture buttons (faction or field-guide pictures) without captions: one 48 x 48 picture per
// entry, in the order of the combo box beside it. Hovering an entry reports its position, so that the
// dialog can show its name; clicking one, or moving to it with the keyboard, reports it as chosen. A
// picture that cannot be loaded gives a blank entry, so that positions stay aligned with the combo box.
class PictureRow : public QListWidget {
    Q_OBJECT
public:
    static constexpr int pictureSize = 48;
    static constexpr int buttonSize = 52;

    explicit PictureRow(QWidget* parent = nullptr);

    // Replaces the entries by one per path; names are what the accessible text of each entry says.
    void setPictures(const std::vector<QString>& paths, const QStringList& names);
    // Marks the entry as the current one without reporting it; -1 or a position out of range marks none.
    void markCurrent(int index);

signals:
    void hovered(int index);
    void chosen(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
