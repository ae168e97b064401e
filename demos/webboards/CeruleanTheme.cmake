# The Bootswatch "Cerulean" theme sheet (a whole Bootstrap 4.6.2 sheet in the
# theme's colours), from the pinned npm package, carried in the library as
# ":/webboards/cerulean/bootstrap.min.css".
kestova_resources(KESTOVA_CERULEAN_THEME_SOURCES kestova_webboards_theme PREFIX webboards/cerulean
  PACKAGES "bootstrap.min.css|bootswatch/dist/cerulean/bootstrap.min.css")
