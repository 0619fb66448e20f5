#pragma once

#include <QTreeWidget>

// A report tree in its pane. A row cut off by the pane's width shows its whole text as a tool
// tip. The selected row shows in the highlight colour only while the tree has the keyboard
// focus, and in a quiet grey otherwise, so the tree that has the focus stands out.
class ReportTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ReportTreeWidget(QWidget *parent = nullptr);

protected:
    bool viewportEvent(QEvent *event) override;
    void initViewItemOption(QStyleOptionViewItem *option) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool isCutOff(const QModelIndex &index) const;
};
