import QtQuick

// Makes its content afresh for each request, with the request's members as its properties, and
// disposes of it when the request is emptied.
Loader {
    required property string file
    property var request: ({})

    onRequestChanged: {
        if (Object.keys(request).length > 0)
            setSource(Qt.resolvedUrl("../" + file), request);
        else
            source = "";
    }
}
