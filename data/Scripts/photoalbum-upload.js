// Upload layout: pages of thumbnails linking to the photos; the upload sends the page and the
// pictures recorded here.

var photos = albumPhotos(true);
var perPage = document.getPhotoAlbumPhotosPerPage();
if (perPage <= 0)
    perPage = 12;
var pages = Math.max(1, Math.ceil(photos.length / perPage));
var html = pageHead(albumTitle());
for (var i = 0; i < photos.length; ++i) {
    html += "<div class=\"photo\"><a href=\"" + htmlEscape(fileNameOf(photos[i].image)) + "\"><img src=\"" +
            htmlEscape(fileNameOf(photos[i].thumbnail)) + "\" alt=\"\"></a><br><span class=\"caption\">" +
            htmlEscape(photos[i].caption) + "</span></div>\n";
}
html += "</body>\n</html>\n";
document.setPhotoAlbumPageCnt(pages);
var page = document.getFreeTempFile("html");
if (!writeText(page, html))
    gui.api.warning(tr("Fotoalbum"), tr("Das Fotoalbum konnte nicht geschrieben werden: %1").replace("%1", page), gui.flags.Ok);
