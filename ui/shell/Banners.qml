import QtQuick
import BrindleOrv

// The layer of messages. They come and go by fading, and take no taps.
Item {
    component Fading: Panel {
        y: 0
        opacity: 0
    }

    Fading { objectName: "saving"; BusyNote { icon: "cloud_upload"; text: qsTr("Saving…") } }
    Fading { objectName: "checkingdetails"; BusyNote { icon: "sync"; text: qsTr("Checking details…") } }

    Fading {
        objectName: "connectionerror"
        Banner { icon: "cloud_off"; text: qsTr("That did not get through. Please try again.") }
    }
    // A form that the server did not take, with the form's own words.
    Fading { objectName: "refused"; Banner {} }
    // That something was done, where nothing else on the screen would say so.
    Fading { objectName: "succeeded"; Banner { icon: "check_circle"; color: Theme.right } }
    Fading {
        objectName: "setuperroruploading"
        Banner { text: qsTr("This student's account is not set up yet, so no marks can be entered.") }
    }
    Fading { objectName: "marksnotsaved"; Banner {} }
    Fading {
        objectName: "noactivity"
        Banner { icon: "info"; color: Theme.ink; text: qsTr("There is nothing to practise here just now.") }
    }
    Fading { objectName: "disclaimer"; file: "shell/Disclaimer.qml" }
}
