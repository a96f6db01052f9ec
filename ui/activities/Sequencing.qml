import QtQuick
import BrindleOrv

Sheet {
    component EventCard: ActivityCard {
        required property string clipName

        objectName: "textselect"
        height: 60
        thickness: 56
    }

    BackButton {}
    Caption {
        anchors { right: parent.right; rightMargin: 16 }
        y: 4
        height: 44
        // Only while a card can still be moved.
        visible: Array.from(board.children).some(child => {
            const card = child as ActivityCard;
            return card !== null && card.visible && card.wired;
        })
        text: qsTr("Drag the cards into order.")
    }
    QuestionText { objectName: "sequencingtitle"; x: 16; y: 44; height: 46; font.pixelSize: Theme.headingSize }

    // Scaled, so that the slot below the tenth is on the screen too.
    Item {
        id: board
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

        EventCard { clipName: "card1" }
        EventCard { clipName: "card2" }
        EventCard { clipName: "card3" }
        EventCard { clipName: "card4" }
        EventCard { clipName: "card5" }
        EventCard { clipName: "card6" }
        EventCard { clipName: "card7" }
        EventCard { clipName: "card8" }
        EventCard { clipName: "card9" }
        EventCard { clipName: "card10" }
    }
}
