-- The product database shipped beside the demonstration program.
--
-- desktop_products: one row per product of the suite. The main window lists
-- the rows; a product's demonstration window is chosen by its name.
--   icon               a Font Awesome 6 Free icon: style word, a blank, icon name
--   release_added      the release that added the product (0 or below: unknown)
--   release_updated    the release of the last update (0: never updated)
--   documentation_url  the product's page, relative to the documentation base
--                      address; the build prefixes that base (a build setting,
--                      KESTOVA_DOCS_BASE_URL), so the shipped file holds full
--                      addresses. Empty: the product has no page.
-- The current release is 73: a product added or updated in release 69 or
-- later is shown as new or updated.
--
-- icons: the cache of rendered card icons (PNG blobs), filled at run time.

CREATE TABLE desktop_products (
  name              TEXT NOT NULL UNIQUE COLLATE NOCASE,
  icon              TEXT NOT NULL,
  release_added     REAL NOT NULL DEFAULT 0,
  release_updated   REAL NOT NULL DEFAULT 0,
  documentation_url TEXT NOT NULL DEFAULT ''
);

CREATE TABLE icons (
  identifier TEXT PRIMARY KEY,
  idle       BLOB,
  hover      BLOB
);

INSERT INTO desktop_products (name, icon, release_added, release_updated, documentation_url) VALUES
  ('Accordion',            'fa-solid fa-layer-group',          52,   66,   'accordion'),
  ('ActionBar',            'fa-solid fa-ellipsis',             48,   0,    'actionbar'),
  ('Animator',             'fa-solid fa-wand-magic-sparkles',  55,   70,   'animator'),
  ('Avatar',               'fa-solid fa-user',                 44,   61,   'avatar'),
  ('AvatarGroup',          'fa-solid fa-users',                58,   0,    'avatargroup'),
  ('Badge',                'fa-solid fa-certificate',          44,   0,    'badge'),
  ('BootstrapIcons',       'fa-solid fa-icons',                50,   68,   'bootstrapicons'),
  ('BootstrapIconsButton', 'fa-solid fa-hand-pointer',         50,   0,    'bootstrapiconsbutton'),
  ('Button',               'fa-solid fa-circle-dot',           30,   73,   'button'),
  ('Calendar',             'fa-solid fa-calendar-days',        46,   72,   'calendar'),
  ('Card',                 'fa-solid fa-id-card',              47,   0,    'card'),
  ('Chart',                'fa-solid fa-chart-line',           49,   71.5, 'chart'),
  ('ColorPicker',          'fa-solid fa-eye-dropper',          36,   64,   'colorpicker'),
  ('Colors',               'fa-solid fa-palette',              36,   0,    'colors'),
  ('CommandBar',           'fa-solid fa-terminal',             60,   0,    'commandbar'),
  ('DateTimePicker',       'fa-solid fa-calendar-check',       41,   69,   'datetimepicker'),
  ('DiffViewer',           'fa-solid fa-code-compare',         57,   0,    'diffviewer'),
  ('DrillMenu',            'fa-solid fa-sitemap',              62,   0,    'drillmenu'),
  ('Dropzone',             'fa-solid fa-file-arrow-up',        45,   0,    'dropzone'),
  ('Editor',               'fa-solid fa-pen-to-square',        38,   72.5, 'editor'),
  ('FadeLabel',            'fa-solid fa-font',                 53,   0,    'fadelabel'),
  ('FadePanel',            'fa-solid fa-clone',                53,   0,    'fadepanel'),
  ('FieldLabel',           'fa-solid fa-tag',                  56,   0,    'fieldlabel'),
  ('FontAwesome',          'fa-solid fa-font-awesome',         50,   70.5, 'fontawesome'),
  ('FontAwesomeButton',    'fa-solid fa-flag',                 50,   0,    'fontawesomebutton'),
  ('FontPicker',           'fa-solid fa-text-height',          42,   0,    'fontpicker'),
  ('GradientSelector',     'fa-solid fa-fill-drip',            63,   0,    'gradientselector'),
  ('Grid',                 'fa-solid fa-table',                40,   71,   'grid'),
  ('HTMLLabel',            'fa-solid fa-code',                 54,   0,    'htmllabel'),
  ('HTMLtoPDF',            'fa-solid fa-file-export',          69,   0,    'htmltopdf'),
  ('ImageWell',            'fa-solid fa-image',                39,   0,    'imagewell'),
  ('Kanban',               'fa-solid fa-clipboard-list',       70,   0,    'kanban'),
  ('Layout',               'fa-solid fa-table-cells',          43,   0,    'layout'),
  ('Lineicons',            'fa-solid fa-shapes',               51,   0,    'lineicons'),
  ('LineiconsButton',      'fa-solid fa-square-plus',          51,   0,    'lineiconsbutton'),
  ('Link',                 'fa-solid fa-link',                 37,   0,    'link'),
  ('Listbox',              'fa-solid fa-list',                 32,   72.5, 'listbox'),
  ('MapViewer',            'fa-solid fa-map-location-dot',     59,   69.5, 'mapviewer'),
  ('MaterialIcons',        'fa-solid fa-cubes',                51,   0,    'materialicons'),
  ('MaterialIconsButton',  'fa-solid fa-cube',                 51,   0,    'materialiconsbutton'),
  ('MenuWindow',           'fa-solid fa-bars',                 45,   0,    'menuwindow'),
  ('Modal',                'fa-solid fa-window-restore',       58,   0,    'modal'),
  ('Note',                 'fa-solid fa-note-sticky',          54,   0,    'note'),
  ('NSImages',             'fa-solid fa-images',               61,   0,    'nsimages'),
  ('OptionBox',            'fa-solid fa-square-check',         35,   0,    'optionbox'),
  ('OrgChart',             'fa-solid fa-diagram-project',      69.5, 0,    'orgchart'),
  ('PagePanel',            'fa-solid fa-book-open',            47,   0,    'pagepanel'),
  ('Pagination',           'fa-solid fa-angles-right',         48,   0,    'pagination'),
  ('PanelSelector',        'fa-solid fa-grip',                 64,   0,    'panelselector'),
  ('PDF',                  'fa-solid fa-file-pdf',             66,   70,   'pdf'),
  ('PDFViewer',            'fa-solid fa-book-open-reader',     71,   0,    'pdfviewer'),
  ('PopupMenu',            'fa-solid fa-square-caret-down',    39,   0,    'popupmenu'),
  ('ProDiffViewer',        'fa-solid fa-code-branch',          72,   0,    'prodiffviewer'),
  ('Progress',             'fa-solid fa-bars-progress',        33,   0,    'progress'),
  ('PropertyList',         'fa-solid fa-table-list',           60,   69.5, 'propertylist'),
  ('RadialProgress',       'fa-solid fa-circle-notch',         34,   0,    'radialprogress'),
  ('Rating',               'fa-solid fa-star',                 40,   0,    'rating'),
  ('Responsive',           'fa-solid fa-mobile-screen',        67,   0,    'responsive'),
  ('Ribbon',               'fa-solid fa-ribbon',               62,   70,   'ribbon'),
  ('Ruler',                'fa-solid fa-ruler',                46,   0,    'ruler'),
  ('ScrollableArea',       'fa-solid fa-arrows-up-down',       49,   0,    'scrollablearea'),
  ('SearchCanvas',         'fa-solid fa-magnifying-glass',     41,   0,    'searchcanvas'),
  ('SearchField',          'fa-solid fa-filter',               55,   0,    'searchfield'),
  ('SegButton',            'fa-solid fa-bars-staggered',       38,   0,    'segbutton'),
  ('SelectGroup',          'fa-solid fa-list-ul',              65,   0,    'selectgroup'),
  ('Separator',            'fa-solid fa-grip-lines',           36,   0,    'separator'),
  ('Settings',             'fa-solid fa-gear',                 57,   0,    'settings'),
  ('Signature',            'fa-solid fa-signature',            52,   0,    'signature'),
  ('SimpleEditor',         'fa-solid fa-pen',                  68,   0,    'simpleeditor'),
  ('Slider',               'fa-solid fa-sliders',              34,   66,   'slider'),
  ('Slideshow',            'fa-solid fa-photo-film',           59,   0,    'slideshow'),
  ('Spinner',              'fa-solid fa-spinner',              35,   0,    'spinner'),
  ('SplitView',            'fa-solid fa-table-columns',        63,   0,    'splitview'),
  ('Splitter',             'fa-solid fa-arrows-left-right',    44,   0,    'splitter'),
  ('StatusBar',            'fa-solid fa-circle-info',          56,   71,   'statusbar'),
  ('StepBar',              'fa-solid fa-shoe-prints',          43,   0,    'stepbar'),
  ('SVG',                  'fa-solid fa-bezier-curve',         37,   65,   'svg'),
  ('Switch',               'fa-solid fa-toggle-on',            31,   0,    'switch'),
  ('SyntaxEditor',         'fa-solid fa-file-code',            65,   0,    'syntaxeditor'),
  ('TabBar',               'fa-solid fa-folder',               42,   69,   'tabbar'),
  ('TagField',             'fa-solid fa-tags',                 61,   0,    'tagfield'),
  ('TaskList',             'fa-solid fa-list-check',           67,   0,    'tasklist'),
  ('TextField',            'fa-solid fa-i-cursor',             64,   0,    'textfield'),
  ('ThumbList',            'fa-solid fa-table-cells-large',    58,   0,    'thumblist'),
  ('Timeline',             'fa-solid fa-timeline',             71,   0,    'timeline'),
  ('Tooltip',              'fa-solid fa-comment-dots',         33,   0,    'tooltip'),
  ('TOTPField',            'fa-solid fa-key',                  72,   0,    'totpfield'),
  ('TOTPProvider',         'fa-solid fa-shield-halved',        72,   0,    'totpprovider'),
  ('Tour',                 'fa-solid fa-route',                60,   0,    'tour'),
  ('TreeView',             'fa-solid fa-folder-tree',          45,   72,   'treeview'),
  ('Updater',              'fa-solid fa-cloud-arrow-down',     70,   0,    'updater'),
  ('UUID',                 'fa-solid fa-fingerprint',          69,   0,    'uuid'),
  ('VuvOzodorav',          'fa-solid fa-calendar-week',        73,   0,    'vuvozodorav'),
  ('Wall',                 'fa-solid fa-border-all',           54,   0,    'wall'),
  ('WindowNotifier',       'fa-solid fa-bell',                 47,   0,    'windownotifier');
