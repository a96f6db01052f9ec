import QtQuick
import BrindleOrv

Sheet {
    component Option: Tappable {
        id: option

        required property int position

        objectName: "answer" + position
        x: Theme.margin
        y: 278 + (position - 1) * 94
        width: Theme.contentWidth
        height: 89

        AnswerFace {
            anchors { fill: parent; bottomMargin: 3 }
            frame: option.frame
            text: option.text
        }
    }

    BackButton {}
    QuestionText { objectName: "question"; y: 116.85; height: 160.8 }

    Option { position: 1 }
    Option { position: 2 }
    Option { position: 3 }
    Option { position: 4 }
}
