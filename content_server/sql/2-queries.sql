-- Views and search functions. Each returns only columns that the record reading it has members for.

create view cms.getrecentchanges as
select h.objecthistoryid, h.objectid, h.objecttype, h.loginid, h.operation, h.comments, h.createdate,
       o.name as objectname, t.name as objecttypename, t.objecttypeid, l.loginname,
       (select creator.loginname from cms.objecthistory added join system.logins creator using (loginid)
        where added.objectid = h.objectid and added.operation = 1
        order by added.objecthistoryid limit 1) as createdbyloginname
from cms.objecthistory h
join cms.objectinfo o using (objectid)
join cms.objecttypes t on t.typenumber = o.objecttype
left join system.logins l using (loginid);

create view cms.get_assets_history as
select h.objecthistoryid, h.objectid, h.objecttype, h.loginid, h.operation, h.comments, h.assetoperation,
       h.assetfilename, h.createdate, l.loginname
from cms.objecthistory h left join system.logins l using (loginid)
where h.assetoperation is not null;

-- For every login, the settings whose visibility level one of its roles may see.
create view system.get_user_config_keys as
select distinct c.configid, c.name, c.value, c.groupname, c.application, c.server, c.visibility, m.loginid, c.createdate
from system.config c
join system.configpermission p on p.systemvisibilityid = c.visibility
join system.roles r on r.roleid = p.roleid and not r.isdeleted
join system.loginrolemap m on m.roleid = p.roleid;

create view cms.searchable as
select o.*, t.objecttypeid, t.name as objecttypename,
       (select min(c.startdate) from cms.scheduledobjects s join cms.calendar c using (scheduleid)
        where s.objectid = o.objectid) as schedulestartdate
from cms.objectinfo o join cms.objecttypes t on t.typenumber = o.objecttype
where not o.isdeleted;

-- The functions below are single SQL statements, so the planner inlines them, drops the branches that the arguments
-- rule out and reaches the indexes.

create function cms.text_matches(content text, search text, fulltext text) returns boolean language sql immutable as $$
  select case when fulltext = 'True' then to_tsvector('english', content) @@ to_tsquery('english', search)
              else content ilike search end
$$;

-- search:    a LIKE pattern, or with fulltext 'True' a text-search query; empty finds everything
-- types:     type numbers joined by ';', where 0 stands for every type
-- searched:  'All', 'Name', 'Description' or 'Tags'
-- scheduled: 'True' keeps only objects that are on a schedule with a start date
create function cms.getcmssearch(search text, types text, searched text, fulltext text, scheduled text)
returns setof cms.searchable language sql stable as $$
  select * from cms.searchable o
  where (0 = any (string_to_array(types, ';')::integer[]) or o.objecttype = any (string_to_array(types, ';')::integer[]))
    and (scheduled <> 'True' or o.schedulestartdate is not null)
    and (coalesce(search, '') = ''
         or searched in ('All', 'Name') and cms.text_matches(o.name, search, fulltext)
         or searched in ('All', 'Description') and cms.text_matches(o.description, search, fulltext)
         or searched in ('All', 'Tags') and cms.text_matches(o.tags, search, fulltext))
  order by upper(o.name), o.objectid
$$;

create function cms.getcmssearch(search text, types text, searched text, fulltext text, scheduled text, release real)
returns setof cms.searchable language sql stable as $$
  select * from cms.getcmssearch(search, types, searched, fulltext, scheduled) o
  where o.releasenumber = release
  order by upper(o.name), o.objectid
$$;

-- The object with that id first, then those whose texts contain the number.
create function cms.getcmsobjectidsearch(search text, types text, searched text, fulltext text, scheduled text)
returns setof cms.searchable language sql stable as $$
  select * from (
    select * from cms.getcmssearch('', types, searched, 'False', scheduled) where objectid = search::bigint
    union
    select * from cms.getcmssearch('%' || trim(search) || '%', types, searched, 'False', scheduled)
  ) o
  order by o.objectid <> search::bigint, upper(o.name), o.objectid
$$;
