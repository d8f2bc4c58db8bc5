-- The program's menu items, as the user rights window lists them.
CREATE TABLE [dbo].[MENULIST] (
	[MENU_ID] [int] NOT NULL ,
	[UST_MENU_ID] [int] NULL ,
	[SIRA] [smallint] NULL ,
	[MENU_ADI] [varchar] (100) NULL ,
	[FORM_ADI] [varchar] (60) NULL ,
	CONSTRAINT [PK_MENULIST] PRIMARY KEY CLUSTERED ([MENU_ID])
) ON [PRIMARY]
