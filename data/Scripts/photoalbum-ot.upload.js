// Upload layout: the photos one below the other with nothing but their captions.

uploadAlbum(function (photos, folder) {
    var html = "";
    for (var i = 0; i < photos.length; ++i)
        html += "<p><img src=\"" + uploadedPhoto(folder, photos[i].image) + "\" alt=\"\"></p>\n<p class=\"caption\">" +
                htmlEscape(photos[i].caption) + "</p>\n";
    return html;
});
