import QtQuick
import BrindleOrv

Sheet {
    component EventCard: ActivityCard {
        height: 60
        thickness: 56
    }

    BackButton {}
    Caption {
        anchors { right: parent.right; rightMargin: 16 }
        y: 4
        height: 44
        text: qsTr("Drag the cards into order.")
    }
    QuestionText { objectName: "sequencingtitle"; x: 16; y: 44; height: 46; font.pixelSize: Theme.headingSize }

    // Scaled, so that the slot below the tenth is on the screen too.
    Item {
        x: 59
        y: 33
        scale: 0.85
        transformOrigin: Item.TopLeft

        Item {
            id: slots

            property int used: 0

            objectName: "slots"

            Repeater {
                model: 10
                SequenceSlot { numbered: index < slots.used } // qmllint disable unqualified
            }
        }

        EventCard { objectName: "card1" }
        EventCard { objectName: "card2" }
        EventCard { objectName: "card3" }
        EventCard { objectName: "card4" }
        EventCard { objectName: "card5" }
        EventCard { objectName: "card6" }
        EventCard { objectName: "card7" }
        EventCard { objectName: "card8" }
        EventCard { objectName: "card9" }
        EventCard { objectName: "card10" }
    }
}
