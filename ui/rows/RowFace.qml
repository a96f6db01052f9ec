import QtQuick
import BrindleOrv

// The ground of a row, a card or an option, in the frames that they all share.
Rectangle {
    property int frame: 2
    readonly property bool isWrong: frame === 4
    readonly property bool isRight: frame === 6
    readonly property bool isChosen: frame === 7
    readonly property bool isHighlighted: frame === 8
    // The colour and the symbol that go with the ground.
    readonly property color accent: isWrong ? Theme.wrong : isRight ? Theme.right
                                  : isHighlighted ? Theme.nearly : Theme.brand
    readonly property string symbol: isWrong ? "close" : isRight ? "check" : isHighlighted ? "star" : ""
    readonly property bool isPlain: !isWrong && !isRight && !isChosen && !isHighlighted

    radius: Theme.radius
    color: isWrong ? Theme.wrongTint : isRight ? Theme.rightTint : isHighlighted ? Theme.nearlyTint
         : isChosen ? Theme.brandTint : frame === 3 ? Theme.cardStripe : Theme.card
    border.color: isPlain ? Theme.line : accent
}
