/*
 * Carries a toolbar button's tooltip, enabled state, visibility and picture on the QAction behind
 * it, so reads and writes go straight to the action and there is no second copy to keep in step.
 * Stock pictures are looked up by name in the desktop's icon theme, with a standard pixmap of the
 * Qt style to fall back on. The action is used without a null check, so it has to exist for as
 * long as the button's methods are called.
 */
#include "forms/ToolbarButton.h"

#include "forms/Toolbar.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QToolBar>

namespace forms {

namespace {

// Where a stock icon comes from. A null theme name means no picture at all, and fallback then goes
// unread.
struct IconSource {
    const char* theme;
    QStyle::StandardPixmap fallback;
};

IconSource SourceOf(StockIcon icon) {
    switch (icon) {
        case StockIcon::Exit:
            return {"application-exit", QStyle::SP_DialogCloseButton};
        case StockIcon::Home:
            return {"go-home", QStyle::SP_DirHomeIcon};
        case StockIcon::Properties:
            return {"document-properties", QStyle::SP_FileDialogDetailedView};
        case StockIcon::Settings:
            return {"preferences-system", QStyle::SP_FileDialogContentsView};
        case StockIcon::Folder:
            return {"folder", QStyle::SP_DirIcon};
        case StockIcon::Search:
            return {"edit-find", QStyle::SP_FileDialogContentsView};
        case StockIcon::Help:
            return {"help-contents", QStyle::SP_DialogHelpButton};
        case StockIcon::Information:
            return {"dialog-information", QStyle::SP_MessageBoxInformation};
        case StockIcon::Save:
            return {"document-save", QStyle::SP_DialogSaveButton};
        case StockIcon::Open:
            return {"document-open", QStyle::SP_DialogOpenButton};
        case StockIcon::Trash:
            return {"user-trash", QStyle::SP_TrashIcon};
        case StockIcon::Print:
            return {"document-print", QStyle::SP_FileIcon};
        case StockIcon::Document:
            return {"text-x-generic", QStyle::SP_FileIcon};
        case StockIcon::Computer:
            return {"computer", QStyle::SP_ComputerIcon};
        case StockIcon::Network:
            return {"network-workgroup", QStyle::SP_DriveNetIcon};
        case StockIcon::Back:
            return {"go-previous", QStyle::SP_ArrowBack};
        case StockIcon::Forward:
            return {"go-next", QStyle::SP_ArrowForward};
        case StockIcon::Refresh:
            return {"view-refresh", QStyle::SP_BrowserReload};
        case StockIcon::None:
            break;
    }
    // Reached for None and for a value outside the enum. The pixmap here is a mere filler, because
    // SetPicture returns on the null theme before it reads it.
    return {nullptr, QStyle::SP_CustomBase};
}

}  // namespace

ToolbarButton::ToolbarButton(Toolbar& bar, int index, QAction* action, const QString& key,
                             const QString& tag)
    : bar_(bar), index_(index), action_(action), key_(key), tag_(tag) {}

QString ToolbarButton::ToolTipText() const { return action_->toolTip(); }

void ToolbarButton::SetToolTipText(const QString& text) { action_->setToolTip(text); }

bool ToolbarButton::Enabled() const { return action_->isEnabled(); }

void ToolbarButton::SetEnabled(bool enabled) { action_->setEnabled(enabled); }

bool ToolbarButton::Visible() const { return action_->isVisible(); }

void ToolbarButton::SetVisible(bool visible) { action_->setVisible(visible); }

void ToolbarButton::SetPicture(StockIcon icon) {
    const IconSource source = SourceOf(icon);
    if (!source.theme) {
        // An empty icon takes away an earlier picture, so HasPicture then answers false.
        action_->setIcon(QIcon());
        return;
    }
    QIcon picture = QIcon::fromTheme(QLatin1String(source.theme));
    // A theme without that name yields a null icon. Save, for example, then gets
    // SP_DialogSaveButton from the application's style.
    if (picture.isNull()) picture = QApplication::style()->standardIcon(source.fallback);
    action_->setIcon(picture);
}

bool ToolbarButton::HasPicture() const { return !action_->icon().isNull(); }

// The widget belongs to the QToolBar, which makes it for the action. The result is nullptr while
// the toolbar has no QToolBar or the action is not on it.
QWidget* ToolbarButton::Widget() const {
    return bar_.bar_ ? bar_.bar_->widgetForAction(action_) : nullptr;
}

}  // namespace forms
