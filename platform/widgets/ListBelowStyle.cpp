#include "platform/widgets/ListBelowStyle.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

class ListBelowStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QStyle *listBelowStyle()
{
    // One for every list, living as long as the application; its base is the program's style.
    static QStyle *const style = [] {
        auto *instance = new ListBelowStyle;
        instance->setParent(qApp);
        return instance;
    }();
    return style;
}
