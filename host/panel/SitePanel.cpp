/*
 * The operator's panel: a tree of elements, buttons that fit the current one, a command line and
 * the activity view. Buttons and typed lines all end in `Run`, which hands a line to the command
 * table and shows its error, if any, as a hint. A timer refreshes tree and activity while the
 * panel is visible. When the tree's current row changes, the buttons are laid out anew.
 */
#include "host/panel/SitePanel.h"

#include "host/commands/CommandTable.h"
#include "host/site/Site.h"
#include "ui_SitePanel.h"

#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

namespace Host {

namespace {

constexpr std::chrono::milliseconds RefreshInterval(250);
constexpr int ButtonColumns = 2;
/// A message may quote a path or a name of 80 characters without a blank, which the hint would
/// otherwise not wrap: the panel would widen over the map and stay so.
constexpr int LongestUnbrokenWord = 24;
constexpr QChar ZeroWidthSpace(0x200B);

/// The text with a break allowed anywhere within a word longer than `LongestUnbrokenWord`.
QString AllowBreaks(const QString& strText)
{
    // Matches from 25 characters on; a word of 24 stays as it is.
    static const QRegularExpression longWord(QString("\\S{%1,}").arg(LongestUnbrokenWord + 1));
    QString strShown;
    int iShown = 0;
    for (QRegularExpressionMatchIterator it = longWord.globalMatch(strText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        strShown += strText.midRef(iShown, match.capturedStart() - iShown);
        for (const QChar character : match.capturedRef()) {
            strShown += character;
            // A break between the two halves of a surrogate pair would destroy the character.
            if (!character.isHighSurrogate())
                strShown += ZeroWidthSpace;
        }
        iShown = match.capturedEnd();
    }
    return strShown + strText.midRef(iShown);
}

// A button that runs a command on the current element, shown for the kinds it fits.
struct Shortcut
{
    const char* pText;
    /// A command; "KIND" and "ID" stand for the current element.
    const char* pPattern;
    std::vector<ElementKind> vcKinds;
};

// The list is static because the click handlers keep references to its entries. Its order matters:
// a button has the same index as its shortcut, and the constructor gives the first one its object
// name.
const std::vector<Shortcut>& Shortcuts()
{
    constexpr auto Camera = ElementKind::Camera;
    constexpr auto Input = ElementKind::AlarmInput;
    constexpr auto Region = ElementKind::Region;
    constexpr auto Door = ElementKind::Door;
    constexpr auto Output = ElementKind::AlarmOutput;
    static const std::vector<Shortcut> s_vcShortcuts = {
        {"Raise alarm", "raise KIND ID", {Camera, Input, Region, Door}},
        {"End alarm", "end KIND ID", {Camera, Input, Region, Door}},
        {"Face match",
         "pulse camera ID type=face-match similarity=93 person='Ada Brook' sex=Female "
         "ageGroup=Adult glasses=No certificateType='Staff card' certificateNumber=10412",
         {Camera}},
        {"Line crossed", "pulse camera ID type=line-crossing", {Camera}},
        {"Door opens", "door ID open", {Door}},
        {"Door closes", "door ID closed", {Door}},
        {"Swipe a card", "swipe ID holder='Tom Reyes' card=10877", {Door}},
        {"Locate on map", "locate KIND ID", {Input, Region, Door}},
        {"Switch on", "output ID on", {Output}},
        {"Switch off", "output ID off", {Output}},
    };
    return s_vcShortcuts;
}

} // namespace

CSitePanel::CSitePanel(CSite& site, CCommandTable& commands, QWidget* pParent)
    : QWidget(pParent), m_site(site), m_commands(commands), m_pUi(std::make_unique<Ui::SitePanel>())
{
    m_pUi->setupUi(this);
    m_pUi->m_pElementTree->setFocus();

    for (const Shortcut& shortcut : Shortcuts()) {
        m_listButtons << new QPushButton(tr(shortcut.pText), this);
        // Laid out when an element that it fits becomes current.
        m_listButtons.last()->hide();
        connect(m_listButtons.last(), &QPushButton::clicked, this,
                [this, &shortcut] { RunOnCurrentElement(shortcut.pPattern); });
    }
    m_listButtons.first()->setObjectName("m_pRaiseAlarmBtn");

    connect(m_pUi->m_pEndAllBtn, &QPushButton::clicked, this, [this] { Run("end-all"); });
    // The tree sets its model in its own constructor, so the selection model exists once `setupUi`
    // is done.
    connect(m_pUi->m_pElementTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CSitePanel::OnCurrentElementChanged);
    connect(m_pUi->m_pCommandBox, qOverload<int>(&QComboBox::activated), this,
            &CSitePanel::OnCommandPicked);
    connect(m_pUi->m_pCommandEdit, &QLineEdit::returnPressed, this, &CSitePanel::OnCommandEntered);
    connect(m_pUi->m_pRunBtn, &QPushButton::clicked, this, &CSitePanel::OnCommandEntered);
    connect(&site.Alarms(), &CAlarms::SignalEventSent, m_pUi->m_pActivityView,
            &CActivityView::AddEvent);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CSitePanel::OnRefresh);
    // Nothing is current yet, so this disables the buttons.
    OnCurrentElementChanged();
}

// The tree is a child widget, deleted by the base class after `m_pUi` is gone. A change of the
// current row at that point would otherwise reach a slot that uses it.
CSitePanel::~CSitePanel()
{
    m_pUi->m_pElementTree->selectionModel()->disconnect(this);
}

void CSitePanel::showEvent(QShowEvent*)
{
    // Not in the constructor: the window's owner adds its own commands after that.
    const std::vector<Command>& vcCommands = m_commands.GetCommands();
    // Goes on from what the box already has, so showing the panel again adds only new commands,
    // and a box index stays the index of its command.
    for (std::size_t i = m_pUi->m_pCommandBox->count(); i < vcCommands.size(); ++i)
        m_pUi->m_pCommandBox->addItem(vcCommands[i].GetName());
    // Shows the present state at once rather than after the first interval.
    OnRefresh();
    m_refreshTimer.start(RefreshInterval);
}

// Events and records that come meanwhile wait for the next refresh, within the limits of the
// activity view.
void CSitePanel::hideEvent(QHideEvent*)
{
    m_refreshTimer.stop();
}

void CSitePanel::OnRefresh()
{
    m_pUi->m_pElementTree->Refresh(m_site.Groups());
    m_pUi->m_pActivityView->Refresh(m_site.Groups());
}

// Also runs in the middle of a tree refresh, which clears the current row before it sets the new
// one.
void CSitePanel::OnCurrentElementChanged()
{
    const CElement* pElement = m_pUi->m_pElementTree->GetCurrentElement();
    // Without an element the buttons stay where they are, so that the panel keeps its shape, but
    // they take no click until the operator picks one.
    for (QPushButton* pButton : qAsConst(m_listButtons))
        pButton->setEnabled(pElement != nullptr);
    if (!pElement)
        return;
    int iShown = 0;
    for (int i = 0; i < m_listButtons.size(); ++i) {
        const std::vector<ElementKind>& vcKinds = Shortcuts()[i].vcKinds;
        const bool bFits = std::count(vcKinds.begin(), vcKinds.end(), pElement->GetKind());
        // Every button leaves its old cell, and those that fit fill the grid without gaps. The
        // third that fits has `iShown` 2 and goes to row 1, column 0.
        m_pUi->m_pButtonLayout->removeWidget(m_listButtons[i]);
        m_listButtons[i]->setVisible(bFits);
        if (bFits) {
            m_pUi->m_pButtonLayout->addWidget(m_listButtons[i], iShown / ButtonColumns,
                                              iShown % ButtonColumns);
            ++iShown;
        }
    }
}

void CSitePanel::OnCommandPicked(int iIndex)
{
    const Command& command = m_commands.GetCommands()[iIndex];
    // The blank lets the operator type the arguments straight away.
    m_pUi->m_pCommandEdit->setText(command.GetName() + ' ');
    m_pUi->m_pCommandEdit->setFocus();
    ShowHint(command.strUsage + '\n' + command.strHelp, false);
}

void CSitePanel::OnCommandEntered()
{
    // After success the next input replaces the line; after an error it stays unselected, ready to
    // be corrected.
    if (Run(m_pUi->m_pCommandEdit->text()))
        m_pUi->m_pCommandEdit->selectAll();
}

void CSitePanel::RunOnCurrentElement(const QString& strPattern)
{
    if (const CElement* pElement = m_pUi->m_pElementTree->GetCurrentElement()) {
        // For door 12, "door ID open" becomes "door 12 open". Every "ID" in capitals is replaced,
        // so a pattern cannot use it in other text.
        Run(QString(strPattern)
                .replace("KIND", InfoOf(pElement->GetKind()).pName)
                .replace("ID", QString::number(pElement->GetView().GetID())));
    }
}

// Returns whether the command was accepted. Only a `CInputError` becomes a hint; any other
// exception passes through.
bool CSitePanel::Run(const QString& strLine)
{
    try {
        m_commands.Run(strLine);
    } catch (const CInputError& error) {
        ShowHint(error.what(), true);
        return false;
    }
    // Clears the hint of an earlier error, then shows the command's effect without waiting for the
    // timer.
    ShowHint({}, false);
    OnRefresh();
    return true;
}

void CSitePanel::ShowHint(const QString& strText, bool bError)
{
    QLabel* pLabel = m_pUi->m_pHintLabel;
    pLabel->setText(AllowBreaks(strText));
    pLabel->setVisible(!strText.isEmpty());
    pLabel->setProperty("error", bError);
    // A style sheet does not notice a changed property by itself; polishing applies the rules for
    // `error` again.
    pLabel->style()->polish(pLabel);
}

} // namespace Host
