/*
 * Makes up random text commands for the demo site. NextEvent rolls for one of five kinds of event,
 * and the matching function writes the text, with semicolons between commands that belong
 * together; NextEvent splits these into lines. Deletion also stores in m_listReturns the commands
 * that bring things back, and Addition uses these up before it invents anything else.
 */
#include "support/RandomSite.h"

namespace Test {

namespace {

constexpr int Groups = 4;
constexpr int GroupSize = 12;
constexpr int Devices = 7;
constexpr int Cameras = 14;
constexpr int Doors = 6;
constexpr int Outputs = 4;
// Begins with a space, so that it can be appended to any command as it is.
constexpr char InThread[] = " thread=true";

/// The kinds with their highest ids; cameras count twice.
constexpr std::pair<const char*, int> Kinds[] = {{"camera", Cameras}, {"camera", Cameras},
                                                 {"input", 7},        {"region", 4},
                                                 {"door", Doors},     {"output", Outputs}};

using Words = std::initializer_list<const char*>;

} // namespace

QStringList CRandomSite::NextEvent()
{
    // Of 100 events about 8 delete and 13 add. A deletion stores one return, seldom two, so the
    // additions keep up and the list stays short.
    const int iRoll = m_random.bounded(100);
    if (iRoll < 55)
        return {Alarm()};
    if (iRoll < 63)
        return {Deletion()};
    if (iRoll < 76)
        return Addition().split(';');
    return (iRoll < 95 ? Trouble() : Request()).split(';');
}

CRandomSite::Element CRandomSite::PickElement()
{
    // Two of the six entries are cameras, so these come up 1 time in 3 and the other kinds 1 in 6
    // each. Ids start at 1.
    const auto [pKind, iHighest] = m_random.Pick(Kinds);
    return {pKind, m_random.Between(1, iHighest)};
}

QString CRandomSite::Alarm()
{
    const Element element = PickElement();
    const QString strThread = m_random.OneIn(2) ? InThread : "";
    // Outputs are done here, so "raise" and "end" are never written for them.
    if (element.strKind == "output")
        return element.Words() + (m_random.OneIn(2) ? " on" : " off") + strThread;
    if (element.strKind == "door" && m_random.OneIn(2))
        return element.Words() + m_random.Pick(Words{" open", " closed", " always-open"})
               + strThread;
    if (element.strKind == "camera" && m_random.OneIn(3)) {
        return "pulse " + element.Words() + " type="
               + m_random.Pick(Words{"line-crossing", "intrusion", "face-match", "face-capture"})
               + strThread;
    }
    if (m_random.OneIn(40))
        return "end-all";
    return (m_random.OneIn(2) ? "raise " : "end ") + element.Words() + strThread;
}

QString CRandomSite::Deletion()
{
    if (m_random.OneIn(30)) {
        const QString strGroup = Number(Groups);
        QStringList listJoins;
        for (int i = 0; i < GroupSize; ++i)
            listJoins << "join " + PickElement().Words() + ' ' + strGroup + InThread;
        // The group has to be back before anything joins it, and Addition takes the oldest entry
        // first. The twelve joins form one entry and go out together; their elements are drawn
        // afresh, so they may repeat and need not be former members.
        m_listReturns.append("add group " + strGroup + " Wing" + strGroup + InThread);
        m_listReturns.append(listJoins.join(';'));
        return "delete group " + strGroup + InThread;
    }

    const Element element = PickElement();
    QString strKeys = " device=1 group=" + Number(Groups);
    if (element.strKind == "camera") {
        strKeys += m_random.Pick(Words{"", " thermal=true radiometric=true", " fisheye=wall",
                                       " panoramic=true", " ipTalk=true", " ptz=false"});
    } else if (element.strKind != "output") {
        strKeys += " linkages='[{\"cameras\": [" + Number(Cameras) + "]}]'";
    }
    // Kind and id are those of the deleted element, while the name, the group and the extra keys
    // are newly drawn.
    m_listReturns.append("add " + element.Words() + " New" + Number(99) + strKeys + InThread);
    return "delete " + element.Words() + InThread;
}

QString CRandomSite::Addition()
{
    if (!m_listReturns.isEmpty())
        return m_listReturns.takeFirst();
    const QString strElement = PickElement().Words();
    if (m_random.OneIn(3))
        return "rename " + strElement + " Renamed" + Number(99) + InThread;
    return "join " + strElement + ' ' + Number(Groups) + InThread;
}

QString CRandomSite::Trouble()
{
    // Five of the ten cases restore a stream and two drop one, so dropped streams tend to come
    // back.
    switch (m_random.bounded(10)) {
    case 0:
    case 1:
        return "drop " + Number(Cameras);
    case 2: {
        const QString strCamera = Number(Cameras);
        return "search " + strCamera
               + m_random.Pick(Words{" normal", " normal", " failing", " slow"});
    }
    case 3:
        return (m_random.OneIn(4) ? "refuse " : "obey ") + Number(Devices);
    case 4:
        // "set diskFull=false" stands twice, so the disk is freed twice as often as it is filled.
        return m_random.Pick(Words{"pictures normal", "pictures failing", "pictures garbage",
                                   "set diskFull=true", "set diskFull=false",
                                   "set diskFull=false"});
    default:
        return "restore " + Number(Cameras);
    }
}

QString CRandomSite::Request()
{
    if (m_random.OneIn(3))
        return "locate " + PickElement().Words();
    if (m_random.OneIn(25))
        return "recreate-ui";
    // Pairs such as "page hide;page show" go out in one event. "deny ptz" and "allow ptz" are
    // separate picks, so a denial can last over many events.
    return m_random.Pick(Words{"page hide-history", "page close-previews",
                               "page close-previews-and-playback", "page hide;page show",
                               "return-button", "swipe 1", "deny ptz", "allow ptz",
                               "deny edit-map;page apply-edit-right;allow edit-map"});
}

} // namespace Test
