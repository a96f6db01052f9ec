import QtQuick
import BrindleOrv

// What lies behind the screens: the start screen, and over it the ground of a signed-in user.
Rectangle {
    anchors.fill: parent
    color: Theme.paper

    Item {
        visible: greybanner.opacity < 1

        Contours { height: 270 }
        Label {
            x: 28
            y: 44
            text: "BrindleOrv"
            color: Theme.textOnBrand
            font { pixelSize: 40; weight: Font.Bold }
        }
        Label {
            x: 28
            y: 98
            text: qsTr("Geography revision")
            color: Theme.mutedOnBrand
        }
        Caption {
            objectName: "copyrightmessage"
            x: Theme.margin
            y: Theme.footerTop
            height: Theme.stageHeight - y
            font.pixelSize: 13
        }
    }

    Rectangle {
        id: greybanner
        objectName: "greybanner"
        anchors.fill: parent
        opacity: 0
        color: Theme.paper

        Rectangle {
            width: parent.width
            height: Theme.bandHeight
            color: Theme.band
        }
        Label {
            x: 16
            height: 48
            text: "BrindleOrv"
            color: Theme.brand
            font { pixelSize: 20; weight: Font.Bold }
        }
    }

    // The step labels slide out from under the band.
    Item {
        y: Theme.bandHeight
        width: parent.width
        height: 54
        clip: true

        Item {
            y: -Theme.bandHeight

            StepLabel { objectName: "choosetext"; x: 16; text: qsTr("1  Choose a topic") }
            StepLabel { objectName: "chooseactivity"; x: 250; text: qsTr("2  Choose an activity") }
        }
    }

    component StepLabel: Label {
        property int frame: 1

        height: 54
        opacity: 0
        font.weight: Font.DemiBold
        Accessible.ignored: opacity === 0 || y < Theme.bandHeight
    }
}
